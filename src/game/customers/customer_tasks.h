#pragma once

#include <memory>
#include <queue>

namespace ShopSystem {
class Checkout;
class Shelf;
}  // namespace ShopSystem

namespace Units::CustomerNpcs {

/// One step of a customer's visit.
struct CustomerTask {
    virtual ~CustomerTask() = default;
    void CompleteTask() { IsCompleted = true; }

    bool IsCompleted = false;
};

struct GoToShelfTask : CustomerTask {
    explicit GoToShelfTask(ShopSystem::Shelf* shelf) : ShelfToGo(shelf) {}

    /// Null while the store has none to offer.
    ShopSystem::Shelf* ShelfToGo;
};

struct GoingToCheckoutTask : CustomerTask {
    /// Null until one has room.
    ShopSystem::Checkout* Checkout = nullptr;
};

struct PickProductTask : CustomerTask {};

/// Tasks are shared with the states that work on them.
using CustomerTaskQueue = std::queue<std::shared_ptr<CustomerTask>>;

/// The tasks of one visit.
struct CustomerTaskManager {
    /// Needs a task in the queue.
    void NextTask() {
        CurrentCustomerTask = std::move(CustomerTasks.front());
        CustomerTasks.pop();
    }
    bool IsTaskDone() const { return CurrentCustomerTask->IsCompleted; }
    void AddCustomerTask(std::shared_ptr<CustomerTask> task) { CustomerTasks.push(std::move(task)); }

    CustomerTaskQueue CustomerTasks;
    std::shared_ptr<CustomerTask> CurrentCustomerTask = nullptr;
};

namespace TaskGenerator {

inline CustomerTaskQueue GenerateCustomerBuyTask(ShopSystem::Shelf* shelf) {
    CustomerTaskQueue tasks;
    tasks.push(std::make_shared<GoToShelfTask>(shelf));
    tasks.push(std::make_shared<GoingToCheckoutTask>());
    return tasks;
}

}  // namespace TaskGenerator
}  // namespace Units::CustomerNpcs
