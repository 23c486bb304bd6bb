/// The enabled components of one kind, so that drawing never has to search the scene. They come in no particular order.
#pragma once

#include <span>
#include <vector>

namespace engine {

template <class T>
class Registry {
public:
    /// A member of the component, which leaves the list at the latest when it is destroyed.
    class Entry {
    public:
        Entry() = default;
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;
        ~Entry() { Leave(); }

        void Join(T& member) {
            if (index != absent) return;
            index = members.size();
            members.push_back(&member);
            entries.push_back(this);
        }

        void Leave() {
            if (index == absent) return;
            members[index] = members.back();
            entries[index] = entries.back();
            entries[index]->index = index;
            members.pop_back();
            entries.pop_back();
            index = absent;
        }

    private:
        static constexpr std::size_t absent = ~std::size_t{0};

        std::size_t index = absent;
    };

    static std::span<T* const> All() { return members; }
    static T* Any() { return members.empty() ? nullptr : members.back(); }

private:
    static inline std::vector<T*> members;
    static inline std::vector<Entry*> entries;
};

}  // namespace engine
