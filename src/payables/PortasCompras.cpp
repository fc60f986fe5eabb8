#include "payables/PortasCompras.h"

#include <QDialog>

#include "frame/ScreenControls.h"
#include "platform/core/Errors.h"
#include "platform/database/Query.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"

namespace zelva {
namespace {

// Without the door the user hears that `descricao` (the screen `tela`) is
// not there yet.
template <class Porta>
const Porta* porta(const char* tela, const char* descricao)
{
    const Porta* p = Porta::current();
    if (!p)
        AvisaTelaNaoDisponivel(QString::fromUtf8(descricao) + QStringLiteral(" (") + QString::fromLatin1(tela)
                               + QLatin1Char(')'));
    return p;
}

// A component the door sets, by its name on the screen.
template <class T>
T& componente(QDialog& form, const char* nome)
{
    T* c = form.findChild<T*>(QString::fromLatin1(nome));
    if (!c)
        throw Exception(form.objectName() + QStringLiteral(" não tem o componente ") + QString::fromLatin1(nome));
    return *c;
}

}  // namespace

void MostraNotaEntradaAprovacao(int empresa, TDateTime dataLivro, double sequencial)
{
    if (const auto* notas = porta<PortaNotasEntrada>("TF_NotasEntrada", "A consulta da nota fiscal de entrada"))
        notas->MostraNotaAprovacao(empresa, dataLivro, sequencial);
}

bool AbreOrdensCompraNota(TQuery& ordens, int empresa, double notaEntrada)
{
    ordens.Close();
    ordens.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(empresa);
    ordens.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(notaEntrada);
    ordens.Open();
    if (!ordens.IsEmpty())
        return true;
    MessageBox(QStringLiteral("Ordem de Compra indisponível ou não encontrada!"), QStringLiteral(".:: Aviso ::."),
               MB_ICONWARNING);
    return false;
}

void MostraOrdensCompraAprovacao(const TStrings& sql, int empresa, double notaEntrada)
{
    const auto* aprovacao =
        porta<PortaAprovarCompra>("TF_Aprovar_Compra_Detalhes_Novo", "A aprovação de ordens de compra");
    if (!aprovacao)
        return;
    const std::unique_ptr<AprovacaoCompra> compra = aprovacao->Cria();
    if (PreparaOrdensCompraAprovacao(*compra, sql, empresa, notaEntrada))
        (void)ShowModal(compra->Form());
}

bool PreparaOrdensCompraAprovacao(AprovacaoCompra& compra, const TStrings& sql, int empresa, double notaEntrada)
{
    QDialog& form = compra.Form();
    TQuery& ordens = compra.OrdensCompra();
    ordens.Close();
    ordens.SQL = sql;
    if (!AbreOrdensCompraNota(ordens, empresa, notaEntrada))
        return false;
    // Seen from a payable title, an order is shown, never signed.
    for (const char* botao : {"B_AP_ORDEM", "B_NA_ORDEM", "b1"})
        componente<QWidget>(form, botao).setEnabled(false);
    const struct {
        const char* rotulo;
        const char* campo;
    } rotulos[] = {{"DBText2", "ANO_NUMERO_ORDEM_COMPRA"},
                   {"DBText6", "ANO_NUMERO_ORDEM_COMPRA"},
                   {"DBText1", "CODIGO_NOME_FORNECEDOR"},
                   {"DBText4", "VALOR_TOTAL_PREVISTO"},
                   {"DBText5", "NOMES"},
                   {"DBText12", "MOEDA"}};
    for (const auto& r : rotulos)
        componente<TDBText>(form, r.rotulo).SetDataField(QString::fromLatin1(r.campo));
    compra.SetAprovacaoTitulo(true);
    return true;
}

void MostraPedidoDevolucao(double sequencialPedido)
{
    if (const auto* assistente =
            porta<PortaDevolucaoMercadoria>("TF_DevolucaoMercadoriaAssistente", "O pedido da devolução de mercadorias"))
        assistente->MostraPedidoConsulta(sequencialPedido);
}

}  // namespace zelva
