// nookwise-check: prints every broken content rule, one a line; exit status 1 when there is any.

#include <cstdio>
#include <exception>

#include "tools/check/ContentCheck.h"

int main() {
    try {
        nookwise::check::CheckEnvironment environment;
        nookwise::check::ContentCheck check(environment);
        const auto problems = check.Run();
        for (const auto& problem : problems) {
            std::printf("%s: %s\n", problem.where.c_str(), problem.what.c_str());
        }
        std::printf("%zu problem%s\n", problems.size(), problems.size() == 1 ? "" : "s");
        return problems.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 2;
    }
}
