// prn2pdf: the sheets that pages are printed on.
#pragma once

namespace prn2pdf {

// Sizes in points (1/72 inch), as PDF counts them.
struct Paper {
    double width = 0, height = 0;
};

inline constexpr Paper kLetter{612, 792};       // 8.5 x 11 in
inline constexpr Paper kA4{595.276, 841.890};   // 210 x 297 mm

// The head's first column stands this far from a sheet's left edge, so
// that the 8 inches of a line sit in the middle of a letter sheet. The top
// of form is the sheet's top edge.
inline constexpr double kLeftMarginPoints = 18;   // 1/4 in

}   // namespace prn2pdf
