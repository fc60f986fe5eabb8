#pragma once

#include <memory>

namespace zelva {

class AnexosTitulo;
class DistribuicaoTitulo;
class OcorrenciasTitulo;
class TF_GerarParcelasContasPagar;
class TF_Titulo_Pagar;
class TF_Titulo_Pagar_Detalhe;
class TF_Titulo_Pagar_Detalhe_Anexos;
class TF_Titulo_Pagar_Detalhe_Custo;
class TF_Titulo_Pagar_Detalhe_Ocorrencia;

// The companion screens of the payable-title editor's tabs and what drives
// them: created once with the editor, which holds them; they give the
// editor's buttons, hooks and datasets their work.
class CompanheirosTitulo {
public:
    CompanheirosTitulo(TF_Titulo_Pagar_Detalhe& editor, TF_Titulo_Pagar& lista);
    ~CompanheirosTitulo();
    CompanheirosTitulo(const CompanheirosTitulo&) = delete;
    CompanheirosTitulo& operator=(const CompanheirosTitulo&) = delete;

    std::unique_ptr<TF_Titulo_Pagar_Detalhe_Custo> custo;
    std::unique_ptr<TF_GerarParcelasContasPagar> parcelas;
    std::unique_ptr<TF_Titulo_Pagar_Detalhe_Ocorrencia> ocorrencia;
    std::unique_ptr<TF_Titulo_Pagar_Detalhe_Anexos> anexo;
    std::unique_ptr<DistribuicaoTitulo> distribuicao;
    std::unique_ptr<OcorrenciasTitulo> ocorrencias;
    std::unique_ptr<AnexosTitulo> anexos;
};

}  // namespace zelva
