/*
 * Feeds the modality rules a grid of made-up records and sorts the names in the steps they return
 * into sets. ColetaNomesDasRegras builds a fresh TelaModalidade for each combination, hands its
 * context to the rule functions and passes their steps to junta, which files each name by the kind
 * of step. The steps are only read, not applied, so one rule's output does not alter what the next
 * one sees. The form-of-entry combos and the table of code boxes are added afterwards, since they
 * bring names of their own.
 */
#pragma once

#include <map>
#include <set>

#include <QString>
#include <QStringList>

#include "payables/ArranjoModalidade.h"
#include "frame/ChavePix.h"
#include "payables/CodigoBarrasFebraban.h"
#include "payables/FormaLancamento.h"
#include "payables/ModalidadeBancosConsulta.h"
#include "payables/TelaModalidade.h"

// Every name the modality rules give the editor's controls and columns,
// gathered by running them over every paying bank, layout, code, state and
// item: what the screen must have for the rules to reach it.
namespace zelva::teste {

struct NomesDasRegras {
    std::set<QString> controles;  // controls and sheets the steps name
    std::set<QString> colunas;    // columns the steps write
    std::set<QString> saidas;     // exit handlers the steps run
    std::set<QString> cliques;    // click handlers the steps run
    std::set<QString> grupos;     // groups whose items the steps switch or choose
};

inline void junta(NomesDasRegras& n, const std::vector<Passo>& passos)
{
    for (const Passo& p : passos) {
        switch (p.tipo) {
        // Upper case merges different spellings of one column and matches how TelaModalidade keys
        // its record; control names keep their case.
        case Passo::Tipo::Atribui: n.colunas.insert(p.alvo.toUpper()); break;
        case Passo::Tipo::ExecutaSaida:
            n.saidas.insert(p.alvo);
            // The condition of an exit step is itself a control, whose visibility decides whether
            // the exit runs, so the screen must have it too.
            if (!p.condicao.isEmpty())
                n.controles.insert(p.condicao);
            break;
        case Passo::Tipo::ExecutaClique: n.cliques.insert(p.alvo); break;
        case Passo::Tipo::ItemHabilitado:
        case Passo::Tipo::Seleciona:
            // A group goes into both sets: it must exist as a control, and it must also have items
            // to switch or choose.
            n.grupos.insert(p.alvo);
            n.controles.insert(p.alvo);
            break;
        // Listed by hand so that they stay out of the default branch, which would take a target
        // they carry for a control.
        case Passo::Tipo::CarregaCamposBoleto:
        case Passo::Tipo::AlternaEntradaCodigoBarra:
        case Passo::Tipo::Mensagem:
        case Passo::Tipo::Aviso:
        case Passo::Tipo::ConfiguraTela:
        case Passo::Tipo::FechaCamposBoleto: break;
        default:
            // The remaining kinds target a control or sheet. A new kind of step lands here as
            // well, so one whose target is something else needs a case of its own.
            if (!p.alvo.isEmpty())
                n.controles.insert(p.alvo);
            break;
        }
    }
}

// Gives 120 codes: 100 of two digits, 13 of three, six of letters and one empty, for a record with
// no modality chosen.
inline QStringList CodigosDeTodasAsModalidades()
{
    QStringList codigos;
    for (int i = 0; i <= 99; ++i)
        codigos << QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    // "071" to "083" are different codes from the "71" to "83" of the loop above.
    for (int i = 71; i <= 83; ++i)
        codigos << QStringLiteral("0%1").arg(i);
    codigos << QStringLiteral("CC") << QStringLiteral("DOC") << QStringLiteral("TED") << QStringLiteral("CHQ")
            << QStringLiteral("CAB") << QStringLiteral("COB") << QString();
    return codigos;
}

inline NomesDasRegras ColetaNomesDasRegras()
{
    NomesDasRegras n;
    // Bank 237 is listed once per layout; the others run with an empty layout.
    const std::vector<std::pair<int, QString>> bancos = {
        {1, {}},   {33, {}},  {41, {}},  {237, QStringLiteral("CNAB 240")}, {237, QStringLiteral("CNAB 500")},
        {341, {}}, {356, {}}, {399, {}}, {409, {}}, {422, {}}, {637, {}}, {745, {}}, {756, {}}};
    for (const auto& [banco, leiaute] : bancos) {
        for (const QString& codigo : CodigosDeTodasAsModalidades()) {
            // State 0 is a new row without a favoured party, 1 an existing row without one, 2 a
            // new row with party 5.
            for (int estado = 0; estado < 3; ++estado) {
                for (int fgts = 0; fgts < 2; ++fgts) {
                    TelaModalidade t;
                    t.registro[QStringLiteral("CODIGO_BANCO_MODALIDADE")] = banco;
                    t.registro[QStringLiteral("MODALIDADE_PAGAMENTO")] = codigo;
                    t.registro[QStringLiteral("PAGAMENTO_FGTS")] = fgts;
                    t.registro[QStringLiteral("CODIGO_BANCO_FORNECEDOR")] = 237;
                    t.titulo[QStringLiteral("CODIGO_FAVORECIDO")] = estado == 2 ? 5 : 0;
                    t.insercao = estado != 1;
                    t.edicao = true;
                    t.leiaute = leiaute;
                    // The context reads through a pointer to t, so t must outlive each call that
                    // uses c.
                    const ContextoModalidade c = t.contexto();
                    junta(n, ConfiguraTelaModalidade(c));
                    // Run with the predicate true and a company present, then false and none, to
                    // reach the steps of both sides.
                    junta(n, PadroesFavorecido(c, [](const QString&) { return true; }, EmpresaLocal{}));
                    junta(n, PadroesFavorecido(c, [](const QString&) { return false; }, std::nullopt));
                    junta(n, ArranjoAbertura(c));
                    TelaBancoConsulta tela;
                    tela.item = [fgts](const QString&) { return fgts; };
                    tela.modalidadeAnterior = QStringLiteral("30");
                    junta(n, ConfiguraModalidadeBanco(banco, c, tela));
                    junta(n, LimpaCamposBanco(banco, c, tela).passos);
                    junta(n, CliqueCamaraCompensacao(c, true, 2).passos);
                    junta(n, SaidaNomeFavorecido(c));
                    junta(n, SaidaHoraConsultaSaldoDoc(c));
                    junta(n, SaidaTipoContaHsbc(c));
                    junta(n, SaidaTipoContaDda(c, true));
                    junta(n, MudancaPagamentoFgts(c));
                    // Item -1 is a combo with nothing chosen.
                    for (int item = -1; item < 17; ++item)
                        junta(n, AplicaFormaLancamentoBrasil(item, c));
                }
            }
        }
    }
    for (ComboFormaLancamento combo :
         {ComboFormaLancamento::BradescoPagfor, ComboFormaLancamento::Hsbc, ComboFormaLancamento::Real,
          ComboFormaLancamento::Unibanco, ComboFormaLancamento::Citibank, ComboFormaLancamento::Itau,
          ComboFormaLancamento::Santander, ComboFormaLancamento::BradescoCnab240, ComboFormaLancamento::Brasil}) {
        n.controles.insert(NomeComboFormaLancamento(combo));
        // The count comes from the item table, so an item added there is covered without a change
        // here.
        const int itens = int(ItensFormaLancamento(combo).size());
        for (int item = -1; item < itens; ++item) {
            for (int estado = 0; estado < 2; ++estado) {
                TelaModalidade t;
                t.registro[QStringLiteral("CODIGO_BANCO_MODALIDADE")] = 33;
                t.registro[QStringLiteral("CODIGO_BANCO_FORNECEDOR")] = 399;
                t.insercao = estado == 0;
                junta(n, PassosFormaLancamento(combo, item, t.contexto()));
            }
        }
    }
    for (const CaixasCodigoBanco& c : TabelaCaixasCodigo()) {
        for (const char* nome : {c.abaBoleto, c.caixaBoleto, c.layoutBoleto, c.bancoFornecedor, c.lampadaBoleto,
                                 c.rotuloBoleto, c.caixaArrecadacao, c.layoutArrecadacao, c.vencimentoArrecadacao,
                                 c.valorArrecadacao, c.lampadaArrecadacao, c.rotuloArrecadacao, c.blocos[0], c.blocos[1],
                                 c.blocos[2], c.blocos[3]})
            if (*nome != '\0')
                n.controles.insert(QString::fromLatin1(nome));
    }
    return n;
}

}  // namespace zelva::teste
