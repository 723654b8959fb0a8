#include "console/fitline.h"

namespace {

const char kElision[] = "...";
constexpr size_t kElisionLength = sizeof kElision - 1;

}   // namespace

std::string midcut(const std::string& text, size_t width) {
    if (text.size() <= width) return text;
    if (width <= kElisionLength) return text.substr(0, width);
    size_t keep = width - kElisionLength;
    size_t head = keep / 3;
    return text.substr(0, head) + kElision + text.substr(text.size() - (keep - head));
}

namespace {

// The room of each piece: text whole; when the line is too long, the paths
// shorter than an even share of the room stay whole too, and the others
// share what is left evenly.
std::vector<size_t> rooms(const std::vector<LinePiece>& pieces, size_t width) {
    std::vector<size_t> room(pieces.size(), 0);
    size_t fixed = 0, longest = 0;
    for (const LinePiece& piece : pieces) (piece.path ? longest : fixed) += piece.text.size();
    std::vector<bool> open(pieces.size(), false);
    size_t left = width > fixed ? width - fixed : 0, opened = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        room[i] = pieces[i].text.size();
        open[i] = pieces[i].path && fixed + longest > width;
        opened += open[i];
    }
    for (bool settled = false; !settled && opened > 0;) {
        settled = true;
        for (size_t i = 0; i < pieces.size(); ++i) {
            if (!open[i] || room[i] > left / opened) continue;
            open[i] = false, --opened, left -= room[i];
            settled = false;
        }
    }
    for (size_t i = 0; i < pieces.size() && opened > 0; ++i) {
        if (!open[i]) continue;
        room[i] = left / opened;
        left -= room[i], --opened;
    }
    return room;
}

}   // namespace

std::string fitline(const std::vector<LinePiece>& pieces, size_t width) {
    std::vector<size_t> room = rooms(pieces, width);
    std::string line;
    for (size_t i = 0; i < pieces.size(); ++i) line += midcut(pieces[i].text, room[i]);
    return line.substr(0, width);
}
