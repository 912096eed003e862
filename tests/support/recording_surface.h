/*
 * Each override appends one text to calls, so the vector is the exact sequence of table
 * operations. Lines and Shown pick out the entries with a given prefix and strip that prefix,
 * letting tests check the written lines or the shown slots without the rest.
 */
#pragma once

#include "table_surface.h"

#include <string>
#include <vector>

// Logs every table operation in the order the game calls them, so tests can check both what the
// player sees and when the pictures are loaded.
class RecordingSurface : public krandel::TableSurface {
public:
    std::vector<std::string> calls;

    void SetSlotVisible(int slot, bool visible) override {
        // Gives "show 3" or "hide 3" for slot 3.
        calls.push_back((visible ? "show " : "hide ") + std::to_string(slot));
    }
    void SetSlotFace(int slot, int rank, int suit) override {
        calls.push_back("face " + std::to_string(slot) + " " + std::to_string(rank) + " " +
                        std::to_string(suit));
    }
    void SetCoverVisible(bool visible) override {
        // "show cover" also starts with "show ", so Shown() lists "cover" among the slot numbers.
        calls.push_back(visible ? "show cover" : "hide cover");
    }
    void SetCoverBack() override { calls.push_back("back"); }
    void WriteLine(const std::vector<krandel::LineItem>& items) override {
        // The line is kept as FormatLine renders it, so tests compare plain text.
        calls.push_back("line " + krandel::FormatLine(items));
    }
    void DisablePlayButtons() override { calls.push_back("disable"); }

    std::vector<std::string> Lines() const { return WithPrefix("line "); }
    std::vector<std::string> Shown() const { return WithPrefix("show "); }

private:
    // Order follows calls, and repeats are kept.
    std::vector<std::string> WithPrefix(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const std::string& call : calls) {
            if (call.starts_with(prefix)) {
                found.push_back(call.substr(prefix.size()));
            }
        }
        return found;
    }
};
