/*
 * Records closures that undo changes to properties and replays them backwards on request. Save and
 * SaveDesignPosition read the current state at once and append a step to FSteps; Restore runs the
 * steps. The steps refer to objects and property entries by address, so these must outlive them.
 */
#include "host/core/PropertyUndo.h"

#include <memory>

#include "host/core/Classes.h"
#include "host/core/Collections.h"

namespace tamarin {

void TPropertyUndo::Save(TObject& obj, const TPropInfo& prop) {
    if (prop.Kind() == TTypeKind::Method) {
        auto* component = dynamic_cast<TComponent*>(&obj);
        // The handler and its name are set by separate calls, so both are captured; an obj that is
        // no component has only the handler.
        FSteps.push_back([&obj, &prop, component, handler = prop.EventHandler(obj),
                          name = component ? component->EventHandlerName(prop.Name) : std::string()] {
            prop.BindEvent(obj, handler);
            if (component) component->SetEventHandlerName(prop.Name, name);
        });
        return;
    }
    if (prop.Kind() == TTypeKind::Class) {
        const TValue value = prop.Get(obj);
        const auto* object = std::get_if<TObject*>(&value);
        auto* collection = object ? dynamic_cast<TCollection*>(*object) : nullptr;
        if (!collection) return;
        // Shared ownership keeps the closure copyable, which std::function requires.
        auto copy = std::make_shared<TCollection>(collection->ItemClass());
        try {
            copy->Assign(collection);
        } catch (const EConvertError&) {
            return;
        }
        FSteps.push_back([collection, copy] { collection->Assign(copy.get()); });
        return;
    }
    if (prop.IsReadOnly()) return;
    FSteps.push_back([&obj, &prop, value = prop.Get(obj)] { prop.Set(obj, value); });
}

void TPropertyUndo::SaveDesignPosition(TComponent& component) {
    FSteps.push_back([&component, left = component.DesignLeft(), top = component.DesignTop()] {
        component.SetDesignPosition(left, top);
    });
}

void TPropertyUndo::Restore() {
    auto steps = std::move(FSteps);
    FSteps.clear();
    // A value that will not go back does not keep the others from it.
    for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
        try {
            (*it)();
        } catch (const Exception&) {
        }
    }
}

}  // namespace tamarin
