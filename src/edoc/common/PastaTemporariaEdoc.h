#pragma once

#include <QString>

namespace zelva::edoc {

// The temporary folder of the e-document files (DANFEs, XML, zips): one of
// this user's own under the system's temporary folder, readable by no one
// else, ending with "/". One that is not this user's private folder (a
// link planted there, another user's folder) is refused with an error.
[[nodiscard]] QString PegaDiretorioTemporarioEdoc();
// The same folder under the name the consumer-note routines know.
[[nodiscard]] inline QString GetNomeDiretorioTemp() { return PegaDiretorioTemporarioEdoc(); }

}  // namespace zelva::edoc
