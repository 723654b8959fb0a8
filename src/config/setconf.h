// Bringing the configuration into force.
#pragma once

// At start-up: defaults, the configuration file, the catalogue tables for
// its limits, and the database.
void setconf_startup();
