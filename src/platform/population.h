#pragma once

#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/instance.h"

namespace platform {

// Owns the instances and finds them by kind. A kind here is any class that instances derive from,
// so an interface finds whoever implements it. Every answer is in order of creation, and leaves
// out what is destroyed or deactivated.
class Population {
public:
    template <class Kind, class Test>
    Kind* find_if(Test test) const {
        const Index& index = index_of<Kind>();
        // By number, since the test may add to the index.
        for (std::size_t i = 0; i < index.members.size(); ++i) {
            const Member member = index.members[i];
            auto* kind = static_cast<Kind*>(member.as_kind);
            if (member.instance->exists() && test(*kind)) return kind;
        }
        return nullptr;
    }
    template <class Kind>
    Kind* find() const {
        return find_if<Kind>([](const Kind&) { return true; });
    }
    template <class Kind>
    std::vector<Kind*> all() const {
        std::vector<Kind*> found;
        find_if<Kind>([&](Kind& one) {
            found.push_back(&one);
            return false;
        });
        return found;
    }
    template <class Kind>
    int count() const {
        return index_of<Kind>().existing;
    }
    template <class Kind>
    bool any() const {
        return count<Kind>() > 0;
    }
    template <class Kind>
    void destroy_all() {
        for (Kind* one : all<Kind>()) one->destroy();
    }

protected:
    void add(std::shared_ptr<Instance> instance);
    void set_state(Instance& instance, Instance::State state);
    bool has_remains() const { return has_remains_; }
    void free_remains();  // of what was destroyed; no handler may be running
    const std::vector<std::shared_ptr<Instance>>& instances() const { return instances_; }

private:
    using Cast = void* (*)(Instance&);
    struct Member {
        Instance* instance;
        void* as_kind;
    };
    struct Index {
        Cast cast = nullptr;
        std::vector<Member> members;
        int existing = 0;
    };

    template <class Kind>
    const Index& index_of() const {
        return index_of(typeid(Kind),
                        [](Instance& instance) -> void* { return dynamic_cast<Kind*>(&instance); });
    }
    const Index& index_of(const std::type_info& kind, Cast cast) const;
    const std::vector<Index*>& indexes_holding(Instance& instance);

    std::vector<std::shared_ptr<Instance>> instances_;
    long created_ = 0;
    bool has_remains_ = false;
    // A kind gets its index when it is first asked for.
    mutable std::unordered_map<const std::type_info*, Index> indexes_;
    mutable std::unordered_map<const std::type_info*, std::vector<Index*>> indexes_by_class_;
};

}  // namespace platform
