#include "platform/population.h"

namespace platform {

void Population::add(std::shared_ptr<Instance> instance) {
    instance->serial_ = ++created_;
    for (Index* index : indexes_holding(*instance)) {
        index->members.push_back({instance.get(), index->cast(*instance)});
        ++index->existing;
    }
    instances_.push_back(std::move(instance));
}

void Population::set_state(Instance& instance, Instance::State state) {
    const bool existed = instance.exists();
    instance.state_ = state;
    if (state == Instance::State::gone) has_remains_ = true;
    if (existed == instance.exists()) return;
    for (Index* index : indexes_holding(instance)) index->existing += existed ? -1 : 1;
}

void Population::free_remains() {
    const auto is_gone = [](const Instance& one) { return one.state_ == Instance::State::gone; };
    for (auto& [kind, index] : indexes_) {
        if (std::ssize(index.members) == index.existing) continue;
        std::erase_if(index.members, [&](Member member) { return is_gone(*member.instance); });
    }
    std::erase_if(instances_, [&](const auto& instance) { return is_gone(*instance); });
    has_remains_ = false;
}

const Population::Index& Population::index_of(const std::type_info& kind, Cast cast) const {
    const auto [entry, is_new] = indexes_.try_emplace(&kind);
    Index& index = entry->second;
    if (!is_new) return index;

    index.cast = cast;
    for (const auto& instance : instances_) {
        if (void* as_kind = cast(*instance)) {
            index.members.push_back({instance.get(), as_kind});
            if (instance->exists()) ++index.existing;
        }
    }
    indexes_by_class_.clear();
    return index;
}

const std::vector<Population::Index*>& Population::indexes_holding(Instance& instance) {
    const auto [entry, is_new] = indexes_by_class_.try_emplace(&typeid(instance));
    if (is_new) {
        for (auto& [kind, index] : indexes_) {
            if (index.cast(instance) != nullptr) entry->second.push_back(&index);
        }
    }
    return entry->second;
}

}  // namespace platform
