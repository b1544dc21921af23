#pragma once

#include "Scripts/Prelude.h"
#include "platform/Scene/Template.h"
#include "platform/Storage/Archive.h"
#include "platform/Storage/DataFile.h"

namespace Ravelmor
{

/// A tree whose hooks wait until `build` has filled it in.
inline SceneObject& BuildObject(Template::Builder build)
{
    return Template::Create("Test", std::move(build)).Instantiate();
}

/// Adds a component with the values that a data file would give it.
template <class T>
T& AddAuthored(SceneObject& object, std::string_view json)
{
    T& component = object.Add<T>();
    DataFile::Parse("test", json).ReadInto(component);
    return component;
}

} // namespace Ravelmor
