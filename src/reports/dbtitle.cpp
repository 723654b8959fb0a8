/*
 * Reduces the current database path to name and extension, lets mergepath fill the gaps from a
 * default, and upper-cases the result in place.
 */
#include "reports/dbtitle.h"

#include <cstdio>

#include "catalogue/loader.h"
#include "console/input.h"

void databasetitle(char* out) {
    PathParts parts{};
    if (dbname) splitpath(dbname.get(), &parts);
    char bare[sizeof parts.name + sizeof parts.ext];
    std::snprintf(bare, sizeof bare, "%s%s", parts.name, parts.ext);
    mergepath(bare, "MARVOLAN.DIR", out);
    for (char* c = out; *c != '\0'; ++c) *c = static_cast<char>(upcase(static_cast<unsigned char>(*c)));
}
