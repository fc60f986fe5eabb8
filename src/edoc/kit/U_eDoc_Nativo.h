#pragma once

#include <memory>

#include "edoc/common/IImplementsEdoc.h"
#include "edoc/kit/ComponenteKit.h"

namespace zelva::edoc {

// The manager over the component kit, as far as this version has it: it
// holds its NF-e, CT-e and MDF-e components, which the factory configures
// right after making it, and answers every operation of the interface with
// an error saying the kit manager is not built yet. The factory's kit
// branch (MENSAGEIRO other than "M") makes one of these.
class TF_eDoc_Nativo : public IImplementsEdoc {
public:
    TF_eDoc_Nativo();
    ~TF_eDoc_Nativo() override;

    [[nodiscard]] TspdNFe& spdNFe() { return *m_nfe; }
    [[nodiscard]] TspdCTe& spdCTe() { return *m_cte; }
    [[nodiscard]] TspdMDFe& spdMDFe() { return *m_mdfe; }

    void parametroControleDataFaturamento(int pParametroDataFaturamento, const QString& pDataFaturamento,
                                          int pCodigoEmpresa) override;
    void gerenciarRomaneio() override;
    void gerenciarCTe() override;
    void gerenciarMDFe() override;
    void gerenciarViagem() override;
    void gerenciarNFSe(int id_nota_fiscal) override;
    void gerenciarOrdemCompra(int id_ordem_compra) override;
    TNFe gerenciarNFe(int id_nota_fiscal) override;
    void fncSetIdentificador(const QString& pIdentificador) override;
    void fncSetEmitenteCTe(double pEmitente) override;
    TQuery& selecionarNFe() override;
    TQuery& selecionarCTe() override;

private:
    std::unique_ptr<TspdNFe> m_nfe;
    std::unique_ptr<TspdCTe> m_cte;
    std::unique_ptr<TspdMDFe> m_mdfe;
};

}  // namespace zelva::edoc
