/*
 * Finishes a registration: Build fills the fields that AddService then reads.
 */
#include "framework/ioc/FluentDescriptorBase.h"

namespace vantor::ioc {

void FluentDescriptorBase::Apply() {
    Build();
    _container->AddService(*this);
}

} // namespace vantor::ioc
