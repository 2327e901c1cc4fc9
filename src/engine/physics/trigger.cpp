/*
 * Keeps the contacts that Physics finds and passes them on to the components of both nodes.
 * Enabling or moving a volume only queues it, and Meet or Part follows from a physics step, while
 * disabling parts it from everything at once. Each overlap is stored on both sides, with counts
 * that let a report survive handlers that end it midway.
 */
#include "engine/physics/trigger.h"

#include "engine/assets/fields.h"
#include "engine/core/guard.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"

namespace engine {

REGISTER_TYPE(BoxTrigger);
REGISTER_TYPE(SphereTrigger);
REGISTER_TYPE(CapsuleTrigger);

void Trigger::ListFields(Fields& fields) {
    fields("center", _center);
    fields("sensor", _isSensor);
}

void Trigger::WaiveExits() {
    // Makes the exits look already heard, so ReportExit finds nothing left to tell here. The
    // contacts stay, and the other side still hears its exits.
    for (Contact& contact : _contacts) contact.heardExit = contact.heardEnter;
}

void Trigger::OnEnable() {
    SystemOf<Physics>().Add(*this);
}

void Trigger::OnDisable() {
    // Comes before the exits, so that handlers run by Part find this volume already out of the
    // grid and its pending changes are skipped.
    SystemOf<Physics>().Remove(*this);
    while (!_contacts.empty()) Part(*_contacts.front().other);
}

void Trigger::OnMoved() {
    if (!_hasMoved) SystemOf<Physics>().NoteMove(*this);
}

Vec3 Trigger::Center() const {
    return GetNode().LocalToWorld(_center);
}

Trigger::Contact* Trigger::ContactWith(const Trigger& other) {
    const auto found = std::ranges::find(_contacts, &other, &Contact::other);
    return found == _contacts.end() ? nullptr : &*found;
}

void Trigger::Meet(Trigger& other) {
    // Both sides are recorded before either is told, so a handler that ends the overlap at once
    // can undo it whole.
    _contacts.push_back({&other});
    other._contacts.push_back({this});
    ReportEnter(other);
    other.ReportEnter(*this);
}

void Trigger::Part(Trigger& other) {
    ReportExit(other);
    other.ReportExit(*this);
    std::erase_if(_contacts, [&](const Contact& contact) { return contact.other == &other; });
    std::erase_if(other._contacts, [&](const Contact& contact) { return contact.other == this; });
}

void Trigger::ReportEnter(Trigger& other) {
    // The contact is looked up again each round, as a handler may grow or shrink the list. The
    // count rises before the call: if the second of three components ends the overlap, the first
    // two hear the exit and the third hears nothing.
    for (Contact* contact;
         (contact = ContactWith(other)) && contact->heardEnter < GetNode().Components().size();)
        Guarded([&] { GetNode().Components()[contact->heardEnter++]->OnTriggerEnter(other); });
}

void Trigger::ReportExit(Trigger& other) {
    for (Contact* contact; (contact = ContactWith(other)) && contact->heardExit < contact->heardEnter;)
        Guarded([&] { GetNode().Components()[contact->heardExit++]->OnTriggerExit(other); });
}

void BoxTrigger::ListFields(Fields& fields) {
    Trigger::ListFields(fields);
    fields("size", _size);
}

Shape BoxTrigger::WorldShape() const {
    const Node& node = GetNode();
    return BoxShape{Center(), glm::abs(_size * node.WorldScale()) / 2.f, glm::mat3_cast(node.Rotation())};
}

void SphereTrigger::ListFields(Fields& fields) {
    Trigger::ListFields(fields);
    fields("radius", _radius);
}

Shape SphereTrigger::WorldShape() const {
    const Vec3 scale = glm::abs(GetNode().WorldScale());
    return CapsuleShape{Center(), Center(), _radius * std::max({scale.x, scale.y, scale.z})};
}

void CapsuleTrigger::ListFields(Fields& fields) {
    Trigger::ListFields(fields);
    fields("radius", _radius);
    fields("height", _height);
}

Shape CapsuleTrigger::WorldShape() const {
    const Vec3 scale = glm::abs(GetNode().WorldScale());
    const float radius = _radius * std::max(scale.x, scale.z);
    const Vec3 center = Center();
    // The caps are part of the height: height 2 and radius 0.5 leave 0.5 to either side of the
    // center. If the caps use up the height, the result is a sphere.
    const Vec3 half = GetNode().Up() * std::max(_height * scale.y / 2 - radius, 0.f);
    return CapsuleShape{center - half, center + half, radius};
}

}  // namespace engine
