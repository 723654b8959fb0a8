// The two drives the indexing program reads diskettes from, alternately.
#pragma once

// Asks for both drive letters; a key that is no letter is asked again.
void setdrives();
