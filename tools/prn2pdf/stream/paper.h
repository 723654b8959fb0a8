// prn2pdf: the sheets that pages are printed on.
#pragma once

namespace prn2pdf {

// Sizes in points (1/72 inch), as PDF counts them.
struct Paper {
    double width = 0, height = 0;
};

inline constexpr Paper kLetter{612, 792};       // 8.5 x 11 in
inline constexpr Paper kA4{595.276, 841.890};   // 210 x 297 mm

// Printing starts this far from a sheet's top and left edges.
inline constexpr double kMarginPoints = 18;   // 1/4 in

}   // namespace prn2pdf
