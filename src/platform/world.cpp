/*
 * Runs the world frame by frame: the handlers phase by phase, then drawing, then room changes and
 * cleaning up. Phases follow the list of instances, while drawing follows draw_order_, sorted by
 * depth. Instances enter both through admit(), and those that are gone stay listed until sweep(),
 * when no handler is running. A wish for another room, a restart or the end is only noted during
 * the frame and is carried out by finish_frame().
 */
#include "platform/world.h"

#include <utility>

#include "platform/engine.h"
#include "platform/error.h"

namespace platform {

namespace {

class TileLayer : public Instance {
public:
    // Keeps a reference, so the map that owns the grid must outlive the layer.
    explicit TileLayer(const TileGrid& grid) : grid_(grid) { depth = grid.depth; }
    void draw(Canvas& canvas) override { canvas.tiles(grid_); }

private:
    const TileGrid& grid_;
};

}  // namespace

void World::admit(std::shared_ptr<Instance> instance, Point at) {
    Instance& admitted = *instance;
    admitted.engine_ = &engine_;
    admitted.move_to(at);
    admitted.previous = at;
    add(std::move(instance));
    draw_order_.push_back(&admitted);
    // Comes last, so that the handler finds its engine, place and listing ready. It may destroy
    // the instance, so place() checks exists() afterwards.
    admitted.create();
}

void World::run_frame(Canvas& canvas) {
    ++frame_;
    // Animation comes first, so that a frame number set by a handler is the one that is drawn.
    run_phase(&Instance::animate);
    run_phase(&Instance::begin_step);
    run_phase(&Instance::run_alarms);
    run_phase(&Instance::step);
    run_phase(&Instance::run_motion);
    run_phase(&Instance::collide);
    run_phase(&Instance::end_step);
    draw(canvas);
    finish_frame();
}

// What is made during a phase lies past `present`, and so first gets this handler next frame.
void World::run_phase(void (Instance::*handler)()) {
    const std::size_t present = instances().size();
    for (std::size_t i = 0; i < present; ++i) {
        // Found by index, since a handler may add instances and so move the vector's storage; the
        // instance itself stays where it is.
        Instance& instance = *instances()[i];
        if (instance.exists()) (instance.*handler)();
    }
}

void World::run_pass(void (Instance::*handler)(Canvas&), Canvas& canvas) {
    // Greater depth first, so depths 10, 0 and -5 are painted in that order and -5 ends on top.
    // The serial settles ties, which keeps the order the same from frame to frame.
    const auto drawn_earlier = [](const Instance* a, const Instance* b) {
        return a->depth != b->depth ? a->depth > b->depth : a->serial_ < b->serial_;
    };
    if (!std::ranges::is_sorted(draw_order_, drawn_earlier)) {
        std::ranges::sort(draw_order_, drawn_earlier);
    }
    // What a handler adds now waits for the next pass, which sorts it into place first.
    const std::size_t present = draw_order_.size();
    for (std::size_t i = 0; i < present; ++i) {
        if (draw_order_[i]->exists()) (draw_order_[i]->*handler)(canvas);
    }
}

void World::draw(Canvas& canvas) {
    canvas.clear_screen();
    canvas.use_view(view.box());
    run_pass(&Instance::draw_begin, canvas);
    run_pass(&Instance::draw, canvas);
    run_pass(&Instance::draw_end, canvas);
    canvas.use_gui();
    run_pass(&Instance::draw_gui_begin, canvas);
    run_pass(&Instance::draw_gui, canvas);
    run_pass(&Instance::draw_gui_end, canvas);
}

// A room's set-up may itself ask for another room, a restart or the end.
void World::finish_frame() {
    while (!quitting_ && (restarting_ || next_room_)) {
        // A restart drops persistent instances too, runs no room_end, and overrides any room
        // already asked for.
        if (std::exchange(restarting_, false)) {
            drop_instances(true);
            engine_.audio.reset();
            engine_.input.clear_virtual_keys();
            frame_rate = normal_frame_rate;
            next_room_ = catalog_.start_room;
        } else {
            // Runs before anything is dropped, so that these handlers still find the old room's
            // instances.
            run_phase(&Instance::room_end);
            drop_instances(false);
        }
        // The wish is cleared before the room is entered, so a new one made during set-up survives
        // for the next turn of the loop.
        enter_room(*std::exchange(next_room_, std::nullopt));
    }
    ended_ = quitting_;
    sweep();
}

void World::enter_room(int number) {
    if (number < 0 || number >= std::ssize(catalog_.rooms)) {
        throw FatalError("there is no room number " + std::to_string(number));
    }
    const RoomDefinition& definition = catalog_.rooms[number];
    if (!definition.map) throw FatalError("the map of " + definition.name + " is missing");
    engine_.log("Entering " + definition.name);
    room_ = number;
    ++rooms_entered_;
    map_ = definition.map;
    view = {0, 0, definition.view};

    // Layers, then placements, then set-up, so that each can find what came before it; room_start
    // runs once the room is complete.
    for (const TileGrid& grid : map_->layers) spawn<TileLayer>({}, grid);
    for (const Placement& placement : map_->placements) place(placement, definition);
    if (definition.set_up) definition.set_up(engine_);
    run_room_start();
}

void World::place(const Placement& placement, const RoomDefinition& definition) {
    try {
        const auto kind = catalog_.kinds.find(placement.kind);
        if (kind == catalog_.kinds.end()) throw FatalError("there is no such kind");
        const std::shared_ptr<Instance> instance = kind->second();
        // Set before admit(), so that create() already knows the area. The map's properties come
        // after create() and so override what it set.
        if (placement.extent) instance->area = Area{*placement.extent};
        admit(instance, placement.position);
        if (instance->exists()) instance->configure(placement.properties);
        if (instance->exists() && definition.settle) {
            definition.settle(engine_, *instance, placement.label);
        }
    } catch (const FatalError& error) {
        throw FatalError(definition.name + ", " + placement.kind + ": " + error.what());
    }
}

void World::run_room_start() {
    // A copy of the list, so handlers may create instances freely; those made here get no
    // room_start from this loop. Persistent ones go first, and each group keeps its order.
    std::vector<Instance*> present = all<Instance>();
    std::stable_partition(present.begin(), present.end(), std::mem_fn(&Instance::persistent));
    for (Instance* instance : present) {
        if (instance->exists()) instance->room_start();
    }
}

// Sweeps at once, so it must not be called from within a handler.
void World::drop_instances(bool persistent_too) {
    for (const auto& instance : instances()) {
        if (persistent_too || !instance->persistent) set_state(*instance, Instance::State::gone);
    }
    sweep();
}

void World::sweep() {
    if (!has_remains()) return;
    // These are bare pointers, so they must go before free_remains() frees the instances, while
    // state_ can still be read.
    std::erase_if(draw_order_, [](Instance* one) { return one->state_ == Instance::State::gone; });
    free_remains();
}

}  // namespace platform
