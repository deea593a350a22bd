#pragma once
// The developer tools from the command line, for scripts and tests:
//
//   chase --tool FILE... [--object PATH] [--add C]... [--set C.FIELD=JSON]... [--run C.COMMAND...]
//         [--print C.FIELD]... [--keep]
//
// Each file is opened in edit mode; the components are added on the object (running Reset), the
// fields set (a reference by its object's path), one frame stepped for the tools that follow the
// scene while it is edited, the commands run in order, the fields printed, with the log and a
// summary of what changed; the file is written back unless nothing changed. Components added only
// to run a command are taken off again first, unless --keep. A file whose load, set or commands
// report an error is left untouched.

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct BatchArgs {
    std::vector<std::string> files;
    std::string objectPath;  // empty: the file's first root
    std::vector<std::string> add;
    struct Assignment {
        std::string component, field, json;
    };
    std::vector<Assignment> set;
    struct Member {
        std::string component, name;
    };
    std::vector<Member> run;
    std::vector<Member> print;
    bool keep = false;
};

// Nothing, with 'error' set, when the arguments are malformed or name unknown types or commands.
std::optional<BatchArgs> ParseBatchArgs(const std::vector<std::string>& args, std::string* error);

// 0 when every file went through, 1 when any failed (each failed file is left as it was). The
// engine must be started; edit mode is entered for the run.
int RunBatch(const BatchArgs& args, std::ostream& out);

std::string BatchUsage(const std::string& program);

}  // namespace engine
