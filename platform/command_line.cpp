/*
 * Splits a parameter string into arguments at blanks and tabs, following the double-quote and
 * backslash rules. Backslashes are literal unless a quote follows them. Before a quote, 2n
 * backslashes give n backslashes and toggle quoting, while 2n+1 give n backslashes and a literal
 * quote. Inside quotes, "" gives one literal quote. For example, a\\\"b becomes a\"b, and "x y" z
 * becomes two arguments.
 */
#include "platform/command_line.h"

namespace platform {

namespace {

bool isSeparator(char c)
{
    return c == ' ' || c == '\t';
}

} // namespace

std::vector<std::string> splitCommandLine(std::string_view parameters)
{
    std::vector<std::string> arguments;
    std::size_t i = 0;
    const std::size_t end = parameters.size();
    for (;;) {
        while (i < end && isSeparator(parameters[i])) {
            ++i;
        }
        if (i == end) {
            return arguments;
        }

        std::string argument;
        bool quoted = false;
        while (i < end && (quoted || !isSeparator(parameters[i]))) {
            std::size_t backslashes = 0;
            while (i < end && parameters[i] == '\\') {
                ++backslashes;
                ++i;
            }
            if (i < end && parameters[i] == '"') {
                argument.append(backslashes / 2, '\\');
                if (backslashes % 2 == 1) {
                    argument += '"';
                } else if (quoted && i + 1 < end && parameters[i + 1] == '"') {
                    argument += '"';
                    ++i;
                } else {
                    // A bare "" toggles quoting on and then off, so it still yields one empty
                    // argument.
                    quoted = !quoted;
                }
                ++i;
            } else {
                argument.append(backslashes, '\\');
                // Backslashes that end an argument are kept literally, and the separator after
                // them is left for the outer loop.
                if (i < end && (quoted || !isSeparator(parameters[i]))) {
                    argument += parameters[i];
                    ++i;
                }
            }
        }
        arguments.push_back(std::move(argument));
    }
}

} // namespace platform
