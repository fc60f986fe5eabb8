#pragma once

namespace zelva::embedded {

class PackageRegistry;

// One function per stand-in, each adding its routines to the registry.
void registerPkgZelva(PackageRegistry& registry);
void registerSetNlsParameters(PackageRegistry& registry);
void registerPkgErro(PackageRegistry& registry);
void registerPkgInconsistenciaContabil(PackageRegistry& registry);

}  // namespace zelva::embedded
