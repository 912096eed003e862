#pragma once

namespace krandel {

// Teaches screen readers about the table: each card is a picture named by the card it shows, and
// the table offers only the cards that are on it, not the hidden slots waiting for a deal.
void InstallTableAccessibility();

} // namespace krandel
