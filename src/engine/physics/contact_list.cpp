/*
 * Compares the overlaps found in this step with the contacts remembered from before. Found
 * collects pairs, Deliver merges them into the sorted list and then reports exits before entries.
 * Callbacks may end contacts midway, so ended ones are only marked and get erased at the next
 * merge.
 */
#include "engine/physics/contact_list.hpp"

#include "engine/scene/scene.hpp"

namespace engine {

void ContactList::Found(Collider& a, Collider& b) {
    // The lower ticket goes first, so a pair looks the same whichever way round it was found.
    if (a.ticket > b.ticket) return Found(b, a);
    found.push_back({{a.ticket, b.ticket}, &a, &b});
}

void ContactList::Deliver() {
    MergeFound();
    for (Contact& contact : contacts) {
        if (!contact.over && !contact.overlapping) End(contact);
    }
    for (Contact& contact : contacts) {
        if (!contact.over && !contact.firstKnows) Begin(contact);
    }
}

void ContactList::EndAllOf(const Collider& collider, std::uint64_t ticket) {
    for (Contact& contact : contacts) {
        // Stops early once the last contact is gone.
        if (collider.contactCount == 0) return;
        if (!contact.over && (contact.tickets.first == ticket || contact.tickets.second == ticket)) End(contact);
    }
}

void ContactList::MergeFound() {
    std::erase_if(contacts, [](const Contact& contact) { return contact.over; });
    std::ranges::sort(found, {}, &Contact::tickets);

    auto old = contacts.begin();
    const auto keepOld = [&](bool overlapping) {
        old->overlapping = overlapping;
        merged.push_back(*old++);
    };
    // Walks two sorted lists side by side. Old (1,2), (1,5) and found (1,5), (2,3) give (1,2) no
    // longer overlapping, (1,5) kept and (2,3) new.
    for (const Contact& contact : found) {
        while (old != contacts.end() && old->tickets < contact.tickets) keepOld(false);
        if (old != contacts.end() && old->tickets == contact.tickets) {
            keepOld(true);
        } else {
            ++contact.first->contactCount;
            ++contact.second->contactCount;
            merged.push_back(contact);
        }
    }
    while (old != contacts.end()) keepOld(false);

    contacts.swap(merged);
    merged.clear();
    found.clear();
}

void ContactList::Begin(Contact& contact) {
    // Set before the callback, so that if it ends this contact, the first object still hears of
    // the exit and the second hears nothing.
    contact.firstKnows = true;
    contact.first->Host().SendContact(*contact.second);
    if (contact.over) return;

    contact.secondKnows = true;
    contact.second->Host().SendContact(*contact.first);
}

void ContactList::End(Contact& contact) {
    // Marked first, so that a callback cannot end it twice.
    contact.over = true;
    --contact.first->contactCount;
    --contact.second->contactCount;
    if (Scene::IsUnloading()) return;

    if (contact.firstKnows) contact.first->Host().SendContactEnd(*contact.second);
    if (contact.secondKnows) contact.second->Host().SendContactEnd(*contact.first);
}

}  // namespace engine
