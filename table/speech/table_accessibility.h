#pragma once

namespace krandel {

// Teaches screen readers about the table: each card is a picture named by the card it shows, the
// cards sit in their hand's named group, and a group offers only the cards that are on the table,
// not the hidden slots waiting for a deal.
void InstallTableAccessibility();

} // namespace krandel
