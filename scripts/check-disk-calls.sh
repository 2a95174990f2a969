#!/usr/bin/env bash
# Every touch of the disk goes through the file gate in src/common: fails when a
# file elsewhere under src/ (or under the folder given) calls a std::filesystem
# operation that looks at or changes the disk, opens a file stream, calls
# fopen and its kin, or makes a POSIX file call, naming each call.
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

# File streams, C's FILE and Qt's file class open files beside the gate's
# readers and writer, which also finish a change left pending in the pack.
if found=$(grep -rnE --include='*.cpp' --include='*.h' \
             "std::(basic_)?(i|o)?fstream\b|#[[:space:]]*include[[:space:]]*<fstream>|(^|[^A-Za-z0-9_])(std::)?(fopen|freopen|fdopen|tmpfile|popen)[[:space:]]*\(|\bQFile\b[^>:]|QFile::(exists|copy|remove|rename)" \
             "$root" | grep -vE "^$root/common/"); then
  echo "$found"
  echo "A file outside src/common opens a file stream or a FILE (above); read and write" \
       "through the core's readers and saveFile in src/common." >&2
  exit 1
fi

# POSIX file calls: their headers, and the calls themselves written as ::call(.
posix='open|openat|creat|unlink|unlinkat|rename|renameat|renameat2|mkdir|mkdirat|rmdir|stat|lstat'
posix+='|fstatat|access|faccessat|opendir|fdopendir|readdir|symlink|symlinkat|link|linkat|readlink'
posix+='|chmod|fchmod|chown|lchown|truncate|mkstemp|mkfifo|mknod|remove|utime|utimes|realpath|chdir'
if found=$(grep -rnE --include='*.cpp' --include='*.h' \
             "#[[:space:]]*include[[:space:]]*<(fcntl\.h|unistd\.h|dirent\.h|sys/stat\.h|sys/file\.h)>|(^|[^A-Za-z0-9_:])::($posix)[[:space:]]*\(" \
             "$root" | grep -vE "^$root/common/"); then
  echo "$found"
  echo "A file outside src/common makes a POSIX file call (above); use the file gate of" \
       "src/common." >&2
  exit 1
fi

# Inside src/common every change to the disk is one of the file gate's disk
# calls, which forget what the gate remembers within an action: a change made
# beside them would leave the gate trusting a listing or a kind that is gone.
change='unlink|unlinkat|rename|renameat|renameat2|mkdir|mkdirat|rmdir|mkstemp|mkostemp|creat|symlink|link|truncate|remove'
fschange='remove|remove_all|rename|create_directory|create_directories|create_symlink'
fschange+='|create_directory_symlink|create_hard_link|copy|copy_file|copy_symlink|resize_file'
if found=$(grep -rnE --include='*.cpp' --include='*.h' \
             "(^|[^A-Za-z0-9_:])::($change)[[:space:]]*\(|std::rename[[:space:]]*\(|(std::filesystem|\bfs)::($fschange)\b|O_CREAT" \
             "$root/common" 2>/dev/null | grep -vE "^$root/common/file_gate\.(cpp|h):"); then
  echo "$found"
  echo "A file of src/common changes the disk beside the gate's disk calls (above); use" \
       "diskRename, diskUnlink and their kin of file_gate.h." >&2
  exit 1
fi
exit 0
