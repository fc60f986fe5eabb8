// The steps of the goods-return wizard: the registration of the return
// against the returned order, and the screens of the receivables, payables
// and shipped boxes it opens in return mode.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "frame/DatabaseRoutines.h"
#include "host/interface/U_DevolucaoMercadoria.h"
#include "logistics/reinvoicing/PedidoDevolucao.h"
#include "logistics/reinvoicing/U_DevolucaoExportacaoProdutosManual.h"
#include "logistics/returns/PassosDevolucao.h"
#include "logistics/returns/U_DevolucaoMercadoriaAssistente.h"
#include "logistics/transfer/U_ExportacaoProdutosExpedidos.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "receivables/U_DevolucaoMercadoriaAssistente.h"
#include "receivables/U_Titulo_Receber_Novo.h"
#include "receivables/instrucoes/U_Instrucao_Titulo.h"

namespace zelva::logistics {

namespace {

// Gives null alike for a closed query, an empty one and a column that is not there, so instrucao
// needs a single test to know that no default instruction is set.
QVariant parametro(TContextoDevolucao& contexto, const char* coluna)
{
    TQuery& p = contexto.parametros_financeiros();
    if (!p.Active() || p.IsEmpty())
        return {};
    TField* f = p.FindField(QString::fromLatin1(coluna));
    return f ? f->Value() : QVariant();
}

// The distribution's order and invoice a grouped returned order was billed in.
std::vector<QVariant> pedidoAgrupado(double pedido)
{
    // Callers read the row by position: Registra takes column 1, the invoice key, and instrucao
    // takes column 0, the order. Changing the order of the selected columns would break both. The
    // EXISTS clause leaves out distribution orders that have no receivable title.
    return PegaLinhaConsulta(
        QStringLiteral(
            "SELECT /* PRG #5123 */ D.SEQUENCIAL_PEDIDO, N.SEQUENCIAL_NOTA_SAIDA, N.NOTA_SAIDA, N.VALOR_TOTAL\n"
            "  FROM ZELVA_VEN.DISTRIBUICAO_PEDIDO D\n"
            "  JOIN ZELVA_VEN.ITEM_DISTRIBUICAO_PEDIDO I ON I.ID_DISTRIBUICAO_PEDIDO = D.ID_DISTRIBUICAO_PEDIDO\n"
            "  JOIN ZELVA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_PEDIDO = D.SEQUENCIAL_PEDIDO\n"
            " WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
            "   AND EXISTS (SELECT 1 FROM ZELVA_FIN.RELACIONAMENTO_TITULO_RECEBER R, ZELVA_FIN.TITULO_RECEBER T\n"
            "                WHERE R.SEQUENCIAL_PEDIDO = D.SEQUENCIAL_PEDIDO\n"
            "                  AND T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER)\n"
            " ORDER BY D.ID_DISTRIBUICAO_PEDIDO"),
        {{QStringLiteral("SEQUENCIAL_PEDIDO"), pedido}});
}

// The screens use 0 for "no order", while the database procedures are given NULL for it.
QVariant nuloSeZero(double v) { return v == 0 ? QVariant() : QVariant(v); }

// Has no fields of its own: what a step produces goes into the wizard or its context, which later
// steps read. That is why one shared instance can serve every return.
class PassosDasTelas final : public PassosDevolucao {
public:
    bool Registra(TF_DevolucaoMercadoriaAssistente& assistente) override;
    void Instrucao(TF_DevolucaoMercadoriaAssistente& assistente) override { instrucao(assistente, false); }
    void InstrucaoIntegral(TF_DevolucaoMercadoriaAssistente& assistente) override { instrucao(assistente, true); }
    void BaixaTitulo(TF_DevolucaoMercadoriaAssistente& assistente) override;
    bool TituloReceber(TF_DevolucaoMercadoriaAssistente& assistente) override;
    bool TituloPagar(TF_DevolucaoMercadoriaAssistente& assistente) override;
    void NovoPedido(TF_DevolucaoMercadoriaAssistente& assistente) override { NovoPedidoDevolucao(assistente); }
    void TransfereCaixas(TF_DevolucaoMercadoriaAssistente& assistente) override;
    void ExportacaoManual(TF_DevolucaoMercadoriaAssistente& assistente) override;

private:
    static void instrucao(TF_DevolucaoMercadoriaAssistente& assistente, bool integral);
};

// The return and each returned product are applied to the returned order
// together or not at all: a registration that fails half-way is undone and
// told, so the return can be registered again whole.
bool PassosDasTelas::Registra(TF_DevolucaoMercadoriaAssistente& assistente)
{
    // Answering no returns the wizard's current atualiza_item rather than a plain false, so
    // declining leaves that state as it was.
    if (MessageDlg(QStringLiteral("Confirma atualização do pedido? "), mtConfirmation, {mbYes, mbNo}) != mrYes)
        return assistente.atualiza_item;
    TContextoDevolucao& contexto = assistente.Contexto();
    // Starts from the invoice in the context. A grouped order takes the invoice of its
    // distribution order instead, if one is found; otherwise the context's invoice stays.
    double nota = contexto.sequencial_nota_saida;
    if (contexto.pedido_agrupado == 1) {
        const std::vector<QVariant> agrupado = pedidoAgrupado(contexto.sequencial_pedido);
        if (!agrupado.empty())
            nota = agrupado[1].toDouble();
    }
    const QVariant abatimento = nuloSeZero(assistente.sequencial_pedido_abatimento);
    try {
        // Declared inside the try block, so it has already been destroyed, and the work undone,
        // when a handler below shows its message.
        TTransaction tx(BaseDeDados());
        TQuery inclui;
        inclui.SQL.SetText(QStringLiteral(
            "BEGIN /* PRG #5123 */ ZELVA_VEN.PKG_DEVOLUCAO_PEDIDO.INCLUI_DEVOLUCAO(:P_SEQUENCIAL_PEDIDO,\n"
            "  :P_SEQUENCIAL_NOTA_SAIDA, :P_CODIGO_MOTIVO_DEVOLUCAO, :P_TIPO_DEVOLUCAO, "
            ":P_SEQUENCIAL_PEDIDO_ABATIMENTO,\n"
            "  :P_ID_DEVOLUCAO_PEDIDO); END;"));
        inclui.ParamByName(QStringLiteral("P_SEQUENCIAL_PEDIDO")).SetAsFloat(contexto.sequencial_pedido);
        inclui.ParamByName(QStringLiteral("P_SEQUENCIAL_NOTA_SAIDA")).SetAsFloat(nota);
        inclui.ParamByName(QStringLiteral("P_CODIGO_MOTIVO_DEVOLUCAO")).SetAsInteger(assistente.CodigoMotivo());
        inclui.ParamByName(QStringLiteral("P_TIPO_DEVOLUCAO")).SetAsString(assistente.tipo_devolucao);
        inclui.ParamByName(QStringLiteral("P_SEQUENCIAL_PEDIDO_ABATIMENTO")).SetValue(abatimento);
        // Bound as null and not read back; the key is fetched from the sequence after the call.
        inclui.ParamByName(QStringLiteral("P_ID_DEVOLUCAO_PEDIDO")).SetValue(QVariant());
        // The return must exist before the loop, because every product row passes its key to the
        // second procedure. CURRVAL is valid only in the session that drew the number, so both
        // statements have to run on the same connection.
        inclui.ExecSQL();
        // The key the procedure drew, as this session's last of its sequence.
        contexto.id_devolucao_pedido =
            PegaValorConsulta(QStringLiteral("SELECT ZELVA_VEN.SQ_DEVOLUCAO_PEDIDO.CURRVAL FROM DUAL")).toDouble();
        // One statement serves all the products, and each pass binds every parameter again before
        // executing it.
        TQuery atualiza;
        atualiza.SQL.SetText(QStringLiteral(
            " begin /* PRG #5123 */ ZELVA_VEN.PKG_DEVOLUCAO_PEDIDO.ATUALIZA_PEDIDO(:id_devolucao_pedido,\n"
            "  :sequencial_pedido, :codigo_motivo_devolucao, :sequencial_produto, :tipo_devolucao, :desconto,\n"
            "  :quantidade_devolvida, :sequencial_pedido_abatimento); end; "));
        TQuery& itens = contexto.itens_devolvidos();
        // With the returned items closed or empty the loop does nothing, and the return is still
        // registered and committed without products.
        if (itens.Active())
            for (itens.First(); !itens.Eof(); itens.Next()) {
                atualiza.ParamByName(QStringLiteral("id_devolucao_pedido")).SetAsFloat(contexto.id_devolucao_pedido);
                atualiza.ParamByName(QStringLiteral("sequencial_pedido")).SetAsFloat(contexto.sequencial_pedido);
                atualiza.ParamByName(QStringLiteral("codigo_motivo_devolucao")).SetAsInteger(assistente.CodigoMotivo());
                atualiza.ParamByName(QStringLiteral("sequencial_produto"))
                    .SetValue(itens.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).Value());
                atualiza.ParamByName(QStringLiteral("tipo_devolucao")).SetAsString(assistente.tipo_devolucao);
                atualiza.ParamByName(QStringLiteral("desconto"))
                    .SetValue(itens.FieldByName(QStringLiteral("DESCONTO")).Value());
                atualiza.ParamByName(QStringLiteral("quantidade_devolvida"))
                    .SetValue(itens.FieldByName(QStringLiteral("QUANTIDADE")).Value());
                atualiza.ParamByName(QStringLiteral("sequencial_pedido_abatimento")).SetValue(abatimento);
                atualiza.ExecSQL();
            }
        tx.Commit();
    } catch (const EAbort&) {
        // An abort goes on to the caller without a message. This handler has to come before the
        // general one, which would otherwise report it as an error.
        throw;
    } catch (const Exception& e) {
        // The key belongs to a row that has just been undone, so it is cleared to keep later steps
        // from linking anything to it.
        contexto.id_devolucao_pedido = 0;
        MessageDlg(
            QStringLiteral("A devolução não foi registrada; nada foi alterado no pedido devolvido.\n\n") + e.Message(),
            mtError, {mbOK});
        return false;
    }
    MessageDlg(QStringLiteral("Processamento Concluído!"), mtInformation, {mbOK});
    return true;
}

// Serves both instruction steps: it opens the titles of the right order, suggests an instruction
// code from the financial parameters and leaves the decision to the user in the modal screen. The
// integral flag changes which order is used, which controls stay enabled and which codes are
// suggested.
void PassosDasTelas::instrucao(TF_DevolucaoMercadoriaAssistente& assistente, bool integral)
{
    TContextoDevolucao& contexto = assistente.Contexto();
    TF_Instrucao_Titulo tela(&assistente);
    tela.devolucao = 1;
    using Tipo = ::zelva::TipoDevolucao;
    // A plain cast, so the values of indice_tipo have to stay in step with the enumeration.
    const auto tipo = static_cast<Tipo>(contexto.indice_tipo);
    // A reference into the screen itself, so the assignments below fill in the confirmation it
    // will use. They are all made before the screen is shown.
    DevolucaoEmCurso& emCurso = tela.Confirmacao.devolucaoEmCurso;
    emCurso.tipo = tipo;
    emCurso.extensao = contexto.extensao == 1 ? ExtensaoDevolucao::Integral : ExtensaoDevolucao::Parcial;
    emCurso.quebraPeso = contexto.quebra_peso;
    emCurso.pedidoAgrupado = contexto.pedido_agrupado == 1;
    emCurso.sequencialPedido = qint64(contexto.sequencial_pedido);
    emCurso.idDevolucaoPedido = qint64(contexto.id_devolucao_pedido);
    double pedido = contexto.sequencial_pedido;
    // A partial instruction of type "O" works on the titles of the rebate order, not those of the
    // returned one. This test comes before the grouped case, so for that type the grouping is not
    // looked at. The integral step never takes this branch.
    if (!integral && assistente.tipo_devolucao == QLatin1String("O")) {
        pedido = assistente.sequencial_pedido_abatimento;
    } else if (contexto.pedido_agrupado == 1) {
        const std::vector<QVariant> agrupado = pedidoAgrupado(contexto.sequencial_pedido);
        if (!agrupado.empty())
            pedido = agrupado[0].toDouble();
    }
    // The query is closed before its text is replaced, and the parameter is bound after, since it
    // belongs to the new text. Whatever text the context supplies must therefore have a
    // SEQUENCIAL_PEDIDO parameter.
    tela.Q_Titulo.Close();
    tela.Q_Titulo.SQL.SetText(contexto.sql_titulos_abertos);
    tela.Q_Titulo.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(pedido);
    tela.Q_Titulo.Open();
    for (QWidget* w : std::initializer_list<QWidget*>{tela.ComboBox1, tela.ComboBox2, tela.B_Pesquisa})
        w->setEnabled(false);
    // The integral step leaves these three controls usable; the other one locks them together with
    // the controls above.
    if (!integral)
        for (QWidget* w : std::initializer_list<QWidget*>{tela.CheckBox1, tela.DBLookupComboBox1, tela.b_seleciona})
            w->setEnabled(false);
    const bool tipoPrimeiro = tipo == Tipo::Devolucao || tipo == Tipo::Refaturamento;
    QVariant codigo;
    // The order of the cases matters. Outside the integral step, a Devolucao with weight loss
    // takes CLASSIFICACAO_SEM_ENVIO, although it would also match tipoPrimeiro further down. The
    // same return without weight loss takes the integral or partial code, depending on extensao. A
    // combination that matches no case leaves the code null.
    if (integral) {
        if (tipoPrimeiro)
            codigo =
                parametro(contexto, contexto.extensao == 1 ? "CODIGO_INSTRUCAO_INTEGRAL" : "CODIGO_INSTRUCAO_PARCIAL");
    } else if ((tipo == Tipo::Devolucao && contexto.quebra_peso) || tipo == Tipo::Classificacao) {
        codigo = parametro(contexto, "CLASSIFICACAO_SEM_ENVIO");
    } else if (tipoPrimeiro) {
        codigo = parametro(contexto, contexto.extensao == 1 ? "CODIGO_INSTRUCAO_INTEGRAL" : "CODIGO_INSTRUCAO_PARCIAL");
    } else if (tipo == Tipo::Bonificacao || tipo == Tipo::RetornoBonificacao) {
        codigo = parametro(contexto, "CODIGO_BONIFICACAO");
    } else if (tipo == Tipo::DevolucaoAbatimentoOutraVenda) {
        codigo = parametro(contexto, "DEVOLUCAO_OUTRA_VENDA_S_ENVIO");
    }
    // Without a code the instruction field is left untouched and the user starts with no
    // suggestion.
    if (!codigo.isNull()) {
        tela.Edit_Instrucao->setText(codigo.toString());
        tela.Lb_Instrucao->setText(PegaValorConsulta(QStringLiteral("SELECT DESCRICAO FROM ZELVA_FIN.INSTRUCAO_COBRANCA"
                                                                    " WHERE CODIGO_INSTRUCAO_COBRANCA = :CODIGO"),
                                                     {{QStringLiteral("CODIGO"), codigo}})
                                       .toString());
    }
    ShowModal(tela);
}

void PassosDasTelas::BaixaTitulo(TF_DevolucaoMercadoriaAssistente& assistente)
{
    TContextoDevolucao& contexto = assistente.Contexto();
    // The settlement counts as integral only for types 0 and 1 with an extensao of 1; for example,
    // type 2 with extensao 1 is passed as not integral.
    const bool integral = (contexto.indice_tipo == 0 || contexto.indice_tipo == 1) && contexto.extensao == 1;
    assistente.ReceberAssistente().B_BaixaTituloClick(int(contexto.codigo_cliente), integral);
}

bool PassosDasTelas::TituloReceber(TF_DevolucaoMercadoriaAssistente& assistente)
{
    TF_Titulo_Receber_Novo lista(&assistente);
    // The company query is opened first because its current row supplies the list's "empresa"
    // parameter; with no company, 0 is bound instead.
    lista.Q_Empresa.Open();
    lista.Q_Titulo_Receber.Close();
    lista.Q_Titulo_Receber.ParamByName(QStringLiteral("empresa"))
        .SetValue(lista.Q_Empresa.IsEmpty() ? QVariant(0)
                                            : lista.Q_Empresa.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    lista.Q_Titulo_Receber.ParamByName(QStringLiteral("Chave")).SetAsInteger(0);
    for (const char* p : {"aberto", "liquidado", "vencido"})
        lista.Q_Titulo_Receber.ParamByName(QString::fromLatin1(p)).SetAsString(QStringLiteral("S"));
    lista.Q_Titulo_Receber.Open();
    // Set before the click, because click() runs the connected handler before it returns and the
    // wizard has to be marked by then.
    assistente.titulo_devolucao = true;
    lista.B_Novo->click();
    return true;
}

// A title saved in the detail is the return's, linked once; a detail
// closed without saving links nothing.
bool PassosDasTelas::TituloPagar(TF_DevolucaoMercadoriaAssistente& assistente)
{
    TContextoDevolucao& contexto = assistente.Contexto();
    {
        // The inner block closes the list and its detail before the linking transaction starts, so
        // only gerou_titulo carries the result out of it.
        TF_Titulo_Pagar lista(&assistente);
        lista.Q_Empresa.Open();
        lista.Q_TituloPagar.Close();
        lista.Q_TituloPagar.ParamByName(QStringLiteral("empresa"))
            .SetValue(lista.Q_Empresa.IsEmpty()
                          ? QVariant(0)
                          : lista.Q_Empresa.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
        lista.Q_TituloPagar.ParamByName(QStringLiteral("Chave")).SetAsInteger(0);
        // The list's other filters as it opens by itself: every title the
        // user may see.
        lista.Q_TituloPagar.ParamByName(QStringLiteral("USUARIO")).SetAsString(PegaUsuario());
        for (const char* filtro : {"ABERTO", "LIQUIDADO", "VENCIDO"})
            lista.Q_TituloPagar.ParamByName(QString::fromLatin1(filtro)).SetAsString(QStringLiteral("S"));
        lista.Q_TituloPagar.ParamByName(QStringLiteral("RETORNO_PAGFOR")).SetAsInteger(0);
        lista.Q_TituloPagar.Open();
        // The return's company, party and amount are handed to the list before NovoRegistro is
        // called, so they are in place when the new title is started.
        lista.utiliza_devolucao = 1;
        lista.v_EmpresaDevolucao = contexto.codigo_empresa;
        lista.v_ClienteDevolucao = contexto.codigo_fornecedor_cliente;
        lista.v_ValorDevolucao = contexto.valor_devolucao.toDouble();
        lista.F_Titulo_Pagar_Detalhe->AtivaOuDesativa = true;
        lista.F_Titulo_Pagar_Detalhe->b_parcela->setEnabled(false);
        // The title the detail posts; the list's cursor alone would name
        // another title when the detail is left without saving.
        double postado = 0;
        TQuery& titulos = lista.Q_TituloPagar;
        // The list's own handler is kept and runs first, so its work after a post still happens.
        // If the detail posts more than once, the last key wins.
        const auto aposGravar = titulos.AfterPost;
        titulos.AfterPost = [&postado, aposGravar](TQuery& q) {
            if (aposGravar)
                aposGravar(q);
            postado = q.FieldByName(QStringLiteral("sequencial_titulo_pagar")).AsFloat();
        };
        lista.F_Titulo_Pagar_Detalhe->NovoRegistro(titulos);
        // A post alone is not taken as proof: the title must also be found in the table, so one
        // that was posted but did not remain there is not linked.
        const bool salvo =
            postado != 0
            && !PegaValorConsulta(
                    QStringLiteral("SELECT 1 FROM ZELVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :T"),
                    {{QStringLiteral("T"), postado}})
                    .isNull();
        // Writing 0 when nothing was saved also clears a title left from an earlier run of this
        // step.
        assistente.gerou_titulo = salvo ? postado : 0;
    }
    if (assistente.gerou_titulo == 0)
        return false;
    TTransaction tx(BaseDeDados());
    TQuery liga;
    // The NOT EXISTS test makes the step repeatable: running it again for the same return and
    // title inserts no row and still succeeds. Both names occur more than once in the text, but
    // each is bound once.
    liga.SQL.SetText(QStringLiteral(
        "INSERT INTO ZELVA_VEN.DEVOLUCAO_PEDIDO_PAGAR (ID_DEVOLUCAO_PEDIDO_PAGAR, ID_DEVOLUCAO_PEDIDO,\n"
        "       SEQUENCIAL_TITULO_PAGAR)\n"
        "SELECT ZELVA_VEN.SQ_DEVOLUCAO_PEDIDO_PAGAR.NEXTVAL, :ID_DEVOLUCAO_PEDIDO, :SEQUENCIAL_TITULO_PAGAR FROM DUAL\n"
        " WHERE NOT EXISTS (SELECT 1 FROM ZELVA_VEN.DEVOLUCAO_PEDIDO_PAGAR L\n"
        "                    WHERE L.ID_DEVOLUCAO_PEDIDO = :ID_DEVOLUCAO_PEDIDO\n"
        "                      AND L.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR)"));
    liga.ParamByName(QStringLiteral("ID_DEVOLUCAO_PEDIDO")).SetAsFloat(contexto.id_devolucao_pedido);
    liga.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetAsFloat(assistente.gerou_titulo);
    liga.ExecSQL();
    tx.Commit();
    return true;
}

void PassosDasTelas::TransfereCaixas(TF_DevolucaoMercadoriaAssistente& assistente)
{
    TContextoDevolucao& contexto = assistente.Contexto();
    // Fixed notation without decimals writes the key in full. The default format keeps six
    // significant digits and would turn 12345678 into 1.23457e+07.
    const QString origem = QString::number(contexto.sequencial_pedido, 'f', 0);
    const QString destino = QString::number(assistente.pedido, 'f', 0);
    TF_ExportacaoProdutosExpedidos tela(&assistente);
    tela.executandoDevolucao = true;
    // Type 1 with an extensao of 1 moves every box in one go, without showing the screen.
    // Answering no ends the step, and the manual choice below is not offered either.
    if (contexto.indice_tipo == 1 && contexto.extensao == 1) {
        if (MessageDlg(QStringLiteral("Deseja exportar todas as caixas do pedido origem (") + origem
                           + QStringLiteral(") para o pedido destino (") + destino + QStringLiteral(") gerado?"),
                       mtConfirmation, {mbYes, mbNo})
            != mrYes)
            return;
        tela.nedtPedOrigem->setText(origem);
        // Setting the text does not move the focus, so the exit handlers are called by hand to do
        // what leaving each field would do. The origin is handled before the destination.
        tela.nedtPedOrigemExit(tela.nedtPedOrigem);
        tela.nedtPedDestino->setText(destino);
        tela.nedtPedDestinoExit(tela.nedtPedDestino);
        // The screen is never shown on this path, so its show handler has to be called explicitly
        // before the transfer of all the boxes.
        tela.FormShow();
        tela.btnOrigemDestinoTodosClick();
        return;
    }
    // In the other cases the two orders are only filled in, and the user carries out the transfer
    // in the modal screen.
    tela.nedtPedOrigem->setText(origem);
    tela.nedtPedDestino->setText(destino);
    ShowModal(tela);
}

void PassosDasTelas::ExportacaoManual(TF_DevolucaoMercadoriaAssistente& assistente)
{
    // The screen lives only for this call and receives the wizard as its parent.
    TF_DevolucaoExportacaoProdutosManual tela(&assistente);
    ShowModal(tela);
}

}  // namespace

PassosDevolucao& PassosDevolucao::Padrao()
{
    // Created on the first call and kept until the program ends, so the returned reference stays
    // valid and callers must not delete it.
    static PassosDasTelas passos;
    return passos;
}

}  // namespace zelva::logistics
