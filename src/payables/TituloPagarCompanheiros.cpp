/*
 * Builds the editor's four companion dialogs and the three drivers that work them, and hands the
 * editor plain pointers to the dialogs while ownership stays here. Members are built in the order
 * of their declaration, so each driver receives a dialog that already exists.
 */
#include "payables/TituloPagarCompanheiros.h"

#include <QToolButton>

#include "payables/AnexosTitulo.h"
#include "payables/TituloPagarDistribuicao.h"
#include "payables/TituloPagarOcorrencias.h"
#include "payables/U_GerarParcelasContasPagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "payables/U_Titulo_Pagar_Detalhe_Custo.h"
#include "payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"

namespace zelva {

CompanheirosTitulo::CompanheirosTitulo(TF_Titulo_Pagar_Detalhe& editor, TF_Titulo_Pagar& lista)
    : custo(std::make_unique<TF_Titulo_Pagar_Detalhe_Custo>(editor, lista, &editor)),
      parcelas(std::make_unique<TF_GerarParcelasContasPagar>(editor, lista, &editor)),
      ocorrencia(std::make_unique<TF_Titulo_Pagar_Detalhe_Ocorrencia>(editor, lista, &editor)),
      anexo(std::make_unique<TF_Titulo_Pagar_Detalhe_Anexos>(editor, lista, &editor)),
      distribuicao(std::make_unique<DistribuicaoTitulo>(editor, lista, *custo)),
      ocorrencias(std::make_unique<OcorrenciasTitulo>(editor, lista, *ocorrencia)),
      anexos(std::make_unique<AnexosTitulo>(editor, lista, *anexo))
{
    editor.F_Titulo_Pagar_Detalhe_Custo = custo.get();
    editor.F_GerarParcelasContasPagar = parcelas.get();
    editor.F_Titulo_Pagar_Detalhe_Ocorrencia = ocorrencia.get();
    editor.F_Titulo_Pagar_Detalhe_Anexos = anexo.get();
    // A refused distribution sets the installment dialog's sequence back to 0. The lambdas hold
    // this object's address, which stays valid because the class can be neither copied nor moved.
    distribuicao->AoRecusarRateio = [this] { parcelas->v_new_sequencial = 0; };
    editor.DefineAcaoCompanheiro(editor.b_parcela, [this] { parcelas->b_parcelaClick(); });
}

// The drivers go first: they hold on to the dialogs and the editor's
// datasets until they are gone.
CompanheirosTitulo::~CompanheirosTitulo()
{
    // Released explicitly, in reverse order of creation, before the destructor reaches the dialogs
    // these drivers refer to.
    anexos.reset();
    ocorrencias.reset();
    distribuicao.reset();
}

}  // namespace zelva
