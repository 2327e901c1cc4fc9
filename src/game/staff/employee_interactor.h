#pragma once

#include "game/interaction/interactor.h"

namespace ShopSystem {
class Shelf;
class StorageShelf;
}  // namespace ShopSystem

namespace Units::EmployeeNpcs {

class EmployeeNpc;
class EmployeeStackController;

/// An employee's trigger, which is on only while it collects or fills. Only the desired fixtures answer it.
class EmployeeInteractor : public InteractableSystem::Interactor {
public:
    EmployeeNpcs::EmployeeStackController& EmployeeStackController() const {
        return *employeeStackController;
    }
    ShopSystem::Shelf* DesiredShelf() const;
    ShopSystem::StorageShelf* DesiredStorage() const;

    void ListFields(Fields& fields) override;

private:
    EmployeeNpcs::EmployeeStackController* employeeStackController = nullptr;
    EmployeeNpc* employeeNpc = nullptr;
};

}  // namespace Units::EmployeeNpcs
