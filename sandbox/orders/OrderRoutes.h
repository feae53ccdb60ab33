// The order endpoints: place, modify, cancel and exit orders, today's order book and trades, past orders and
// their trades, the margin an order needs and the market status. Every one needs the demo user's session.
#pragma once

namespace sandbox {

class Sandbox;
class OrderMatcher;

/// Routes the endpoints on `sandbox`, served from `matcher` (which must outlive the sandbox's server).
void installOrderRoutes(Sandbox& sandbox, OrderMatcher& matcher);

} // namespace sandbox
