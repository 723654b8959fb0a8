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
