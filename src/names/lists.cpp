/*
 * Turns typed lines into a linked list of name and extension patterns, in the order typed. Nodes
 * come from the core budget, and the caller owns the list until it passes the head to freelist.
 */
#include "names/lists.h"

#include <new>

#include "console/getname.h"
#include "console/input.h"
#include "console/message.h"
#include "console/screen.h"
#include "dos/memory.h"

namespace {

constexpr int kSpecLine = 13;   // 12 characters and the NUL

}   // namespace

FileSpec* newspec() {
    void* block = core_alloc(sizeof(FileSpec));
    return block == nullptr ? nullptr : new (block) FileSpec{};
}

void freelist(FileSpec* head) {
    while (head != nullptr) {
        FileSpec* next = head->next;
        core_free(head);
        head = next;
    }
}

void splitspec(const char* filespec, FileSpec* node) {
    node->ext[0] = '\0';
    int n = 0;
    while (n < 8 && filespec[n] != '\0' && filespec[n] != '.') {
        node->name[n] = filespec[n];
        ++n;
    }
    node->name[n] = '\0';
    if (filespec[n] != '.') return;   // no extension, or an over-long name
    const char* ext = filespec + n + 1;
    int e = 0;
    while (e < 3 && ext[e] != '\0') {
        node->ext[e] = ext[e];
        ++e;
    }
    node->ext[e] = '\0';
}

FileSpec* GET_LIST() {
    FileSpec* head = nullptr;
    // Points at the link to fill next, first head and then the last node's next, so an empty list
    // needs no special case.
    FileSpec** tail = &head;
    for (;;) {
        putstr("Filespec: ", 1);
        CoreStr line = getname(kSpecLine, 1);
        if (!line) break;
        FileSpec* node = newspec();
        if (node == nullptr) {
            message("Out of memory in GET_LIST", kMsgStatus);
            freelist(head);
            return nullptr;
        }
        splitspec(line.get(), node);
        *tail = node;
        tail = &node->next;
    }
    // Esc and an empty line both end the loop without a line; the flag tells them apart.
    if (aborted) {
        freelist(head);
        return nullptr;
    }
    return head;
}
