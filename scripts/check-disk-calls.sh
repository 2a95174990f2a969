#!/usr/bin/env bash
# Every touch of the disk goes through the file gate in src/common: fails when a
# file elsewhere under src/ (or under the folder given) calls a std::filesystem
# operation that looks at or changes the disk, naming each call.
set -euo pipefail
cd "$(dirname "$0")/.."
root="${1:-src}"

ops='exists|status|symlink_status|is_directory|is_regular_file|is_symlink|is_other|is_empty'
ops+='|is_block_file|is_character_file|is_fifo|is_socket|file_size|last_write_time|space'
ops+='|directory_iterator|recursive_directory_iterator|directory_entry'
ops+='|create_directory|create_directories|create_symlink|create_directory_symlink|create_hard_link'
ops+='|copy|copy_file|copy_symlink|rename|remove|remove_all|permissions|resize_file'
ops+='|canonical|weakly_canonical|read_symlink|equivalent|hard_link_count|current_path'

# Another name for the namespace would hide the calls from the test below.
if found=$(grep -rnE --include='*.cpp' --include='*.h' \
             "namespace[[:space:]]+[A-Za-z_0-9]+[[:space:]]*=[[:space:]]*std::filesystem" "$root" |
           grep -vE "^$root/common/|namespace[[:space:]]+fs[[:space:]]*="); then
  echo "$found"
  echo "Name std::filesystem 'fs' outside src/common, so the check below sees every call." >&2
  exit 1
fi

if found=$(grep -rnE --include='*.cpp' --include='*.h' \
             "(std::filesystem|\bfs)::($ops)\b" "$root" | grep -vE "^$root/common/"); then
  echo "$found"
  echo "A file outside src/common touches the disk through std::filesystem (above);" \
       "use the file gate of src/common." >&2
  exit 1
fi

# Every read of a pack file finishes a change left pending in its pack first,
# in src/common: a stream opened elsewhere would show what that change replaced.
if found=$(grep -rnE --include='*.cpp' --include='*.h' \
             "std::(i|o)?fstream\b|\bfopen\(|\bQFile\b[^>:]|QFile::(exists|copy|remove|rename)|[[:space:](]::open\(" "$root" |
           grep -vE "^$root/common/"); then
  echo "$found"
  echo "A file outside src/common opens a file itself (above); read it through" \
       "src/common/text_file, which finishes a pending change first." >&2
  exit 1
fi
