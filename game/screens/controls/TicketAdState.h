#pragma once

namespace stowly {

/// Which of its two buttons a ticket-or-video module offers.
enum class TicketAdState { None = -1, Ticket = 0, Ads = 1 };

} // namespace stowly
