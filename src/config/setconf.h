// Bringing the configuration into force, and changing it.
#pragma once

enum class SetconfMode {
    // Defaults, the configuration file, the catalogue tables for its limits
    // and the database; when the file cannot be read, the review instead.
    startup,
    // The settings shown, changed, read from or saved to a file; the tables
    // sized afresh when the limits changed.
    review,
};

void setconf(SetconfMode mode);
// True when the last start-up ran the review in place of loading the
// database (the file could not be read, or its limits not be had).
bool startupskippedload();
