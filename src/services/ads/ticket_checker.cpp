#include "framework/prelude.h"

namespace TWKessit {

/// Holds the two icons of a button that is paid for with an ad or with a ticket. The game has no tickets, so
/// it never changes them.
class TicketChecker : public Component {
public:
    void CheckTicketCount() {}
    void ChangeTicketIcon(bool /*hasTicket*/) {}

    void ListFields(Fields& fields) override {
        fields("adIcon", adIcon);
        fields("ticketIcon", ticketIcon);
    }

private:
    Node* adIcon = nullptr;
    Node* ticketIcon = nullptr;
};

REGISTER_TYPE(TicketChecker);

}  // namespace TWKessit
