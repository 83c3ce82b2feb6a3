/*
 * Names a handler by its run-time class, since typeid of a dereferenced polymorphic object yields
 * the most derived type.
 */
#include "toolkit/input/IBackButtonHandler.h"

#include <typeinfo>

#include "framework/core/TypeNameHelper.h"

namespace quillora {

std::string IBackButtonHandler::ToString() const {
    return vantor::TypeNameHelper::GetTypeDisplayName(typeid(*this));
}

} // namespace quillora
