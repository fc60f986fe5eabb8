/*
 * Keeps the fixed tables of roles, phone kinds and search fields, and answers questions about them
 * and about typed values; nothing here changes once built. The table look-ups scan in order and
 * differ on a miss: a default row, an empty optional or a null string. The phone refusal builds on
 * the field name and the repeated-digit count. The search condition is indexed into the same lists
 * that are handed out for the screen, so an index means the same entry in both places.
 */
#include "entities/registry/EntidadeRegras.h"

#include "frame/text/TextRoutines.h"
#include "platform/core/Errors.h"

namespace zelva {
namespace {

struct TipoTelefone {
    const char* codigo;
    const char* descricao;
};
// The descriptions are plain ASCII, so the functions below can read them as UTF-8 or as Latin-1
// alike; an accented one would no longer match in the Latin-1 comparison.
constexpr TipoTelefone kTiposTelefone[] = {{"PR", "Principal"}, {"CO", "Comercial"}, {"RS", "Residencial"},
                                           {"CE", "Celular"},   {"OU", "Outros"},    {"RC", "Recado"},
                                           {"FX", "Fax"}};

}  // namespace

const std::vector<TPapelInfo>& Papeis()
{
    // The code is not the position: Cooperado has code 9 but index 7, so rows are found by
    // comparing `papel`, not by indexing. Being static, the table is built on the first call and
    // references to its rows stay valid afterwards.
    static const std::vector<TPapelInfo> papeis = {
        {TPapel::Cliente, 1, "Cliente", "Cliente", "Cliente", "Deseja excluir os dados de cliente?"},
        {TPapel::Representante, 2, "Representante", "Representante", "Agente", "Deseja excluir os dados de representante?"},
        {TPapel::Fornecedor, 3, "Fornecedor", "Fornecedor", "Fornecedor", "Deseja excluir os dados de fornecedor?"},
        {TPapel::Transportadora, 4, "Transportadora", "Transportadora", "Transportadora",
         "Deseja excluir os dados de transportadora?"},
        {TPapel::Pecuarista, 5, "Pecuarista", "Pecuarista", "Pecuarista", "Deseja excluir os dados de pecuarista?"},
        {TPapel::Assessor, 6, "Assessor", "AssessorPecuario", "Assessor Pecuário",
         "Deseja excluir os dados de assessor pecuário?"},
        {TPapel::Funcionario, 7, "Funcionario", "Funcionario", "Funcionário", "Deseja excluir os dados de funcionario?"},
        {TPapel::Cooperado, 9, "Cooperado", "Cooperado", "Cooperado", "Deseja excluir os dados do Cooperado?"},
        {TPapel::Terceiro, 10, "Terceiro", "Terceiro", "Terceiro", "Deseja excluir os dados de Terceiro?"},
    };
    return papeis;
}

const TPapelInfo& InfoPapel(TPapel papel)
{
    for (const TPapelInfo& info : Papeis())
        if (info.papel == papel)
            return info;
    // A role with no row falls back to the first one, Cliente, so there is always a row to refer
    // to.
    return Papeis().front();
}

QString TipoPessoaDoPapel(const QString& tipoEntidade)
{
    // Only an exact capital "J" gives a company; an empty text or "j" becomes "F".
    return tipoEntidade == u"J" ? QStringLiteral("J") : QStringLiteral("F");
}

QStringList DescricoesTipoTelefone()
{
    QStringList d;
    for (const TipoTelefone& t : kTiposTelefone)
        d << QString::fromUtf8(t.descricao);
    return d;
}

std::optional<QString> CodigoTipoTelefone(const QString& descricao)
{
    // The match is exact: "Celular" gives "CE", while "celular" gives nothing.
    for (const TipoTelefone& t : kTiposTelefone)
        if (descricao == QLatin1String(t.descricao))
            return QString::fromLatin1(t.codigo);
    return std::nullopt;
}

QString DescricaoTipoTelefone(const QString& codigo)
{
    for (const TipoTelefone& t : kTiposTelefone)
        if (codigo == QLatin1String(t.codigo))
            return QString::fromLatin1(t.descricao);
    return {};
}

TTipoNumero TipoNumero(const QString& kind)
{
    if (kind == u"F")
        return TTipoNumero::Fax;
    if (kind == u"C")
        return TTipoNumero::Celular;
    return TTipoNumero::Telefone;
}

QString NomeCampoTelefone(TTipoNumero tipo)
{
    switch (tipo) {
    case TTipoNumero::Fax: return QStringLiteral("FAX");
    case TTipoNumero::Celular: return QStringLiteral("Celular");
    case TTipoNumero::Telefone: break;
    }
    return QStringLiteral("Telefone");
}

int VerificaDigitosRepetidos(const QString& numero)
{
    if (numero.isEmpty())
        return 0;
    // Counts the first character wherever it stands, not just in a run: "99129999" gives 6. The
    // empty check has to come first, as front() needs a character.
    return int(numero.count(numero.front()));
}

std::optional<QString> RecusaTelefone(int modo, const QString& numero, TTipoNumero tipo, bool telemarketing)
{
    const QString campo = NomeCampoTelefone(tipo);
    // The length counts characters as given, punctuation included. Eight 3s pass this test and,
    // where the repeated-digit rule applies, are refused below because 8 is over 7. Outside mode 0
    // this message says Telefone whatever the kind.
    if (numero.size() < 8)
        return modo == 0 ? QStringLiteral("Campo ") + campo + QStringLiteral(", obrigatório ter no mínimo 8 dígitos!")
                         : QStringLiteral("Campo Telefone, obrigatório ter no mínimo 8 dígitos!");
    if ((modo == 0 || telemarketing) && VerificaDigitosRepetidos(numero) > 7)
        return QStringLiteral("Número de ") + campo + QStringLiteral(" Inválido!");
    return std::nullopt;
}

bool CpfDeDigitosIguais(const QString& documento)
{
    const QString digitos = SomenteNumeros(documento);
    // The size test comes first and guards front() against a text with no digits.
    return digitos.size() == 11 && digitos.count(digitos.front()) == 11;
}

bool EnderecoSuficiente(const QString& endereco)
{
    QString resto = endereco;
    // "R. A 1" shrinks to "RA1", three characters, and fails; "Rua 1" keeps four and passes.
    resto.remove(u'.').remove(u' ');
    return resto.size() > 3;
}

bool CepBemFormado(const QString& cep) { return cep.size() == 9 && cep.indexOf(u'-') == 5; }

QString CepComHifen(const QString& oitoDigitos)
{
    return oitoDigitos.size() == 8 ? oitoDigitos.left(5) + u'-' + oitoDigitos.mid(5) : oitoDigitos;
}

namespace {

// The searchable fields of the entity list, each with the caption its combo shows.
struct CampoPesquisa {
    const char* campo;
    const char* caption;
};
constexpr CampoPesquisa kCamposPesquisa[] = {
    {"codigo_entidade", "Entidade"},   {"nome", "Razão Social"},        {"fantasia", "Nome Fantasia"},
    {"endereco", "Endereço"},          {"bairro", "Bairro"},            {"cidade", "Cidade"},
    {"cep", "CEP"},                    {"uf", "UF"},                    {"e_mail", "E-mail"},
    {"caixa_postal", "Caixa Postal"},  {"fone", "Fone"},                {"fax", "Fax"},
    {"tipo_entidade", "Tipo Entidade"}, {"cpf_cnpj", "CPF / CNPJ"},     {"rg_inscricao", "Inscrição Estadual"},
    {"numero_rg", "Número RG"},        {"aprovacao", "Aprovação"},      {"data_validade", "Data Validade"},
    {"observacao", "Observação"},      {"id_entidade", "ID Entidade"},  {"codigo_antigo", "Código Antigo"}};

// The pointer to member lets one loop read either column of the table, so the field list and the
// caption list keep the same length and order.
QStringList colunaDosCampos(const char* CampoPesquisa::*coluna)
{
    QStringList out;
    for (const CampoPesquisa& c : kCamposPesquisa)
        out.append(QString::fromUtf8(c.*coluna));
    return out;
}

}  // namespace

const QStringList& CamposPesquisaEntidade()
{
    static const QStringList campos = colunaDosCampos(&CampoPesquisa::campo);
    return campos;
}

const QStringList& CaptionsPesquisaEntidade()
{
    static const QStringList captions = colunaDosCampos(&CampoPesquisa::caption);
    return captions;
}

const QStringList& OperadoresPesquisaEntidade()
{
    static const QStringList operadores = {QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
                                           QStringLiteral("="),        QStringLiteral("<"),        QStringLiteral("<="),
                                           QStringLiteral(">"),        QStringLiteral(">="),       QStringLiteral("<>")};
    return operadores;
}

TCondicaoEntidade CondicaoEntidade(int campo, int operador, const QString& valor, TCaixaPesquisa caixa)
{
    const QStringList& campos = CamposPesquisaEntidade();
    const QStringList& operadores = OperadoresPesquisaEntidade();
    if (campo < 0 || campo >= campos.size() || operador < 0 || operador >= operadores.size())
        throw Exception(QStringLiteral("Campo ou operador de pesquisa fora das listas da tela."));
    const QString convertido = caixa == TCaixaPesquisa::Maiusculas   ? valor.toUpper()
                               : caixa == TCaixaPesquisa::Minusculas ? valor.toLower()
                                                                     : valor;
    // Of the caller's input, the typed value goes through Predicado and is returned apart for
    // binding, while the field name comes from the fixed table. Field 1, operator 0 and "silva" in
    // upper case give Predicado("Contendo", "SILVA") and a line starting "AND nome ", so the
    // statement needs a condition before it.
    const TPredicado predicado = Predicado(operadores[operador], convertido);
    return {QStringLiteral("AND ") + campos[campo] + u' ' + predicado.Texto, predicado.Valor};
}

}  // namespace zelva
