// One explicit instantiation, so every build compiles the whole template and the thread-safety build checks its
// locking (clang analyses a template only where it is instantiated).
#include "Razeve/Infrastructure/ThreadSafeDictionary.h"

#include <string>

namespace razeve {

template class ThreadSafeDictionary<std::string, std::string>;

} // namespace razeve
