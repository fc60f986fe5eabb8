#pragma once

// The number-range voiding forms the managers open by name:
// TF_Inutilizacao_eDoc ("Inutilização") for NF-e, NFC-e and NFS-e, and
// TF_Inutilizacao_CTe ("Inutilização CTe") for CT-e. MDF-e has no voiding
// of numbers.
namespace zelva::edoc {

// What the documents' voiding form is told before it is shown.
class FormularioInutilizacao {
public:
    // 1 voids service-note numbers, 0 those of the other notes.
    virtual void setarTipoInutilizacao(int tipo) = 0;

protected:
    ~FormularioInutilizacao() = default;
};

}  // namespace zelva::edoc
