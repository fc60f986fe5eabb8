/*
 * Edits one row of the agent's commission criteria: title species, percentage, entity and company.
 * The form has no query of its own: its controls are bound to the data source of the agent form it
 * was built for, so its handlers work on Representante.Q_PagamentoComissao. Each of the three
 * codes has an exit handler that reads the code's row and fills in the description, and a search
 * button that hands over the chosen code together with that same exit handler. For species and
 * entity the exit also brings the internal key, so code, key and description change together.
 */
#include "entities/roles/U_CriterioPagamentoComissao.h"

#include <QToolButton>

#include "entities/registry/ConsultaCodigo.h"
#include "platform/forms/FormBuilder.h"
#include "platform/forms/LookupButton.h"
#include "entities/roles/U_Entidade2_Representante.h"
#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "frame/search/C_PesquisaGlobal5.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataControls.h"
#include "entities/roles/DemonstracaoRepresentante.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

TF_CriterioPagamentoComissao* F_CriterioPagamentoComissao = nullptr;

namespace {

using forms::Event;
using forms::Kind;

// clang-format off
const forms::FormDeclaration kCriterio{
    .name = "F_CriterioPagamentoComissao",
    .caption = "Critério Pagamento Comissão",
    .controls =
        {{.name = "dbeEspecie", .row = 0, .dataSource = "DS_PagamentoComissao", .field = "CODIGO_ESPECIE",
          .caption = "Espécie Título", .width = 80, .lookup = "sbEspecie"},
         {.name = "sbEspecie", .kind = Kind::LookupButton, .row = 0, .column = 1},
         {.name = "dbtEspecie", .kind = Kind::Text, .row = 0, .column = 2, .dataSource = "DS_PagamentoComissao",
          .field = "DESCRICAO", .width = 240, .flat = true},
         {.name = "dbePercentual", .row = 1, .dataSource = "DS_PagamentoComissao", .field = "PERCENTUAL_PAGAMENTO",
          .caption = "% Pagamento", .width = 80},
         {.name = "dbeEntidade", .row = 2, .dataSource = "DS_PagamentoComissao", .field = "CODIGO_ENTIDADE",
          .caption = "Entidade", .width = 80, .lookup = "sbEntidade"},
         {.name = "sbEntidade", .kind = Kind::LookupButton, .row = 2, .column = 1},
         {.name = "dbtEntidade", .kind = Kind::Text, .row = 2, .column = 2, .dataSource = "DS_PagamentoComissao",
          .field = "NOME", .width = 240, .flat = true},
         {.name = "dbeEmpresa", .row = 3, .dataSource = "DS_PagamentoComissao", .field = "CODIGO_EMPRESA",
          .caption = "Empresa", .width = 80, .lookup = "sbEmpresa"},
         {.name = "sbEmpresa", .kind = Kind::LookupButton, .row = 3, .column = 1},
         {.name = "dbtEmpresa", .kind = Kind::Text, .row = 3, .column = 2, .dataSource = "DS_PagamentoComissao",
          .field = "EMPRESA", .width = 240, .flat = true}},
    .handlers = {{.control = "dbeEspecie", .event = Event::Exit, .handler = "dbeEspecieExit"},
                 {.control = "dbeEntidade", .event = Event::Exit, .handler = "dbeEntidadeExit"},
                 {.control = "dbeEmpresa", .event = Event::Exit, .handler = "dbeEmpresaExit"},
                 {.control = "sbEspecie", .event = Event::Click, .handler = "sbEspecieClick"},
                 {.control = "sbEntidade", .event = Event::Click, .handler = "sbEntidadeClick"},
                 {.control = "sbEmpresa", .event = Event::Click, .handler = "sbEmpresaClick"}},
};
// clang-format on

// A code's exit: when the code is there, the columns of its row (Null
// when it has none).
void preencheDe(TQuery& criterio, const char* codigo, const QString& sql, std::initializer_list<const char*> destinos)
{
    // The reference is to the field in the agent's own query, so the test and the bound value
    // below read what the row holds now.
    const TField& campo = criterio.FieldByName(QString::fromLatin1(codigo));
    // With a null code nothing is looked up and the destination columns keep what they hold.
    if (campo.IsNull())
        return;
    // The code travels as a bound parameter, so each statement passed in has to name :CODIGO and
    // select its columns in the order of destinos; the two lists are matched by position, not by
    // name.
    const std::vector<QVariant> linha = PegaLinhaConsulta(sql, {{QStringLiteral("CODIGO"), campo.Value()}});
    std::size_t i = 0;
    for (const char* destino : destinos) {
        // A row of {7, "Duplicata"} for a species puts 7 into SEQUENCIAL_ESPECIE_TITULO and the
        // text into DESCRICAO. A code without a row gives an empty linha, so 0 < 0 already fails
        // and both columns get an empty value: no key of the previous code stays beside the new
        // one.
        PoeDescricao(criterio, QString::fromLatin1(destino), i < linha.size() ? linha.at(i) : QVariant());
        ++i;
    }
}

// The searches of the criterion: word search on the name, "Iniciado";
// the code comes back as text.
QVariant pesquisa(const char* sql)
{
    const QVariant v = PesquisaGlobal5Aberta().Open(QString::fromUtf8(sql), 1, 2, 1, pgWordSearch);
    // An invalid and a null result are folded into one empty QVariant, so the callers have a
    // single form of "nothing chosen"; a chosen 12 is handed on as "12".
    return v.isValid() && !v.isNull() ? QVariant(v.toString()) : QVariant();
}

}  // namespace

// Keeps a reference to the agent form, which must therefore outlive this one: the handlers reach
// its query through it.
TF_CriterioPagamentoComissao::TF_CriterioPagamentoComissao(TF_Entidade2_Representante& representante, QWidget* parent)
    : TF_DetailGrid5(parent), Representante(representante)
{
    // kCriterio declares no dataset, so the name DS_PagamentoComissao used by its controls has to
    // be supplied from outside before Build. The pointer members have no initialiser and get their
    // values from the list given to Build.
    forms::FormBuilder(kCriterio)
        .Outside("DS_PagamentoComissao", representante.DS_PagamentoComissao)
        .Build(*this,
               {ZELVA_MEMBER(dbeEspecie), ZELVA_MEMBER(sbEspecie), ZELVA_MEMBER(dbtEspecie),
                ZELVA_MEMBER(dbePercentual), ZELVA_MEMBER(dbeEntidade), ZELVA_MEMBER(sbEntidade),
                ZELVA_MEMBER(dbtEntidade), ZELVA_MEMBER(dbeEmpresa), ZELVA_MEMBER(sbEmpresa), ZELVA_MEMBER(dbtEmpresa),
                ZELVA_MEMBER(dbeEspecieExit), ZELVA_MEMBER(dbeEntidadeExit), ZELVA_MEMBER(dbeEmpresaExit),
                ZELVA_MEMBER(sbEspecieClick), ZELVA_MEMBER(sbEntidadeClick), ZELVA_MEMBER(sbEmpresaClick)});
    setDesignSize(QSize(520, 220));
}

void TF_CriterioPagamentoComissao::dbeEspecieExit()
{
    preencheDe(Representante.Q_PagamentoComissao, "CODIGO_ESPECIE",
               QStringLiteral("SELECT SEQUENCIAL_ESPECIE_TITULO, DESCRICAO FROM ZELVA_FIN.ESPECIE_TITULO WHERE CODIGO_ESPECIE = :CODIGO"),
               {"SEQUENCIAL_ESPECIE_TITULO", "DESCRICAO"});
}

void TF_CriterioPagamentoComissao::dbeEntidadeExit()
{
    // ID_ENTIDADE is the key behind the code the user types; it is renewed here along with the
    // name.
    preencheDe(Representante.Q_PagamentoComissao, "CODIGO_ENTIDADE",
               QStringLiteral("SELECT ID_ENTIDADE, NOME FROM ZELVA_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = :CODIGO"),
               {"ID_ENTIDADE", "NOME"});
}

void TF_CriterioPagamentoComissao::dbeEmpresaExit()
{
    // The company's name is selected as RAZAO_SOCIAL but lands in the column EMPRESA, which works
    // because the match is by position. No key is fetched: the row identifies the company by its
    // code.
    preencheDe(Representante.Q_PagamentoComissao, "CODIGO_EMPRESA",
               QStringLiteral("SELECT RAZAO_SOCIAL FROM ZELVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO"), {"EMPRESA"});
}

void TF_CriterioPagamentoComissao::sbEspecieClick()
{
    dbeEspecie->setFocus();
    // The exit handler goes along as a callback because setting a field from code is not the user
    // leaving the control; it brings the key and description for the code just chosen.
    PoeCodigoEscolhido(Representante.Q_PagamentoComissao, QStringLiteral("CODIGO_ESPECIE"),
                       pesquisa("SELECT CODIGO_ESPECIE \"Código Espécie\", DESCRICAO \"Descrição\" FROM ZELVA_FIN.ESPECIE_TITULO"),
                       [this] { dbeEspecieExit(); });
}

void TF_CriterioPagamentoComissao::sbEntidadeClick()
{
    dbeEntidade->setFocus();
    PoeCodigoEscolhido(Representante.Q_PagamentoComissao, QStringLiteral("CODIGO_ENTIDADE"),
                       pesquisa("SELECT CODIGO_ENTIDADE \"Código Entidade\", NOME \"Razão Social\" FROM ZELVA_VEN.ENTIDADE"),
                       [this] { dbeEntidadeExit(); });
}

void TF_CriterioPagamentoComissao::sbEmpresaClick()
{
    dbeEmpresa->setFocus();
    PoeCodigoEscolhido(Representante.Q_PagamentoComissao, QStringLiteral("CODIGO_EMPRESA"),
                       pesquisa("SELECT CODIGO_EMPRESA \"Código Empresa\", RAZAO_SOCIAL \"Razão Social\" FROM ZELVA_FIS.EMPRESA"),
                       [this] { dbeEmpresaExit(); });
}

}  // namespace zelva

namespace {

// The first commission criterion of demo agent 7101, as "&Modifica" opens it.
class CriterioDemonstracao final : private zelva::RepresentanteDemonstracao, public zelva::TF_CriterioPagamentoComissao {
public:
    // The demo agent is the first base and so is built before the form, which lets *representante
    // be passed here; on destruction the form goes first, while the query it is bound to still
    // exists.
    CriterioDemonstracao() : TF_CriterioPagamentoComissao(*representante)
    {
        // MainTable is pointed at the agent's list, then placed on its first row and put into
        // edit, before FormShow runs on it.
        MainTable = &representante->Q_PagamentoComissao;
        MainTable->First();
        MainTable->Edit();
        FormShow();
    }
};

}  // namespace

ZELVA_SCREEN(TF_CriterioPagamentoComissao,
             {.caption = "Critério Pagamento Comissão", .openedBy = "os botões da lista de critérios de comissão do agente"},
             [] { return std::make_unique<CriterioDemonstracao>(); })
