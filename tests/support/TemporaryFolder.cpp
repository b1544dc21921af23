/*
 * Makes a uniquely named folder in the system's temporary directory and deletes it on destruction.
 */
#include "tests/support/TemporaryFolder.h"

#include <cstdlib>
#include <string>

namespace Olvane::Testing
{

TemporaryFolder::TemporaryFolder()
{
    std::string pattern = std::filesystem::temp_directory_path() / "ravelmor-XXXXXX";
    // mkdtemp writes the name it chose over the X's, so it needs a buffer it may change.
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::system_error(errno, std::generic_category(), pattern);
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    // With an error code this overload reports failure without throwing a filesystem error, which
    // must not leave a destructor.
    std::filesystem::remove_all(_path, ignored);
}

} // namespace Olvane::Testing
