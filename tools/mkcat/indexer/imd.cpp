// placeholder
#include "mkcat/indexer/medium.h"
namespace mkcat {
Medium readimd(std::string_view imd) { return readimage(imd); }
}   // namespace mkcat
