/*
 * Decides supplier questions from the arguments alone: no query, form or dialog is touched. The
 * checks return an empty optional when the data passes, otherwise the first refusal, with its text
 * and, except for RecusaChavePixNaSaida, the field concerned. RegraPagamento settles which payment
 * controls are usable while VerificaPagamento judges their contents, and both treat key type "05"
 * as bank data. FormasRecepcao is the one list of reception modes; ModelosAposForma and
 * VerificaRecepcao depend on its codes, so a changed code must be followed in all three.
 */
#include "entities/roles/FornecedorRegras.h"

namespace zelva {

// The column names point to string literals, so the pairs stay valid for as long as the caller
// keeps them.
std::vector<std::pair<const char*, QVariant>> ValoresNovoFornecedor(int codigoPaisEmpresa)
{
    // Flags such as SUJEITO_PRAZO_FIXO_VECTO are the text "0", while the scores and
    // NATUREZA_ESTABELECIMENTO are the integer 0; the QVariant carries that type on to whoever
    // writes the column.
    return {{"TIPO_FORNECEDOR", QStringLiteral("M")},
            {"SITUACAO", QStringLiteral("A")},
            {"TIPO_CONTA", QStringLiteral("1")},
            {"BALANCO_ATUAL", QStringLiteral("B")},
            {"BALANCO_ULTIMO", QStringLiteral("B")},
            {"BALANCO_PENULTIMO", QStringLiteral("B")},
            {"PRECO_JUSTO", 0},
            {"QUALIDADE", 0},
            {"PONTUALIDADE", 0},
            {"ATENDIMENTO", 0},
            {"FORMA_ENVIO_COTACAO", QStringLiteral("W")},
            {"FORMA_CALCULO_DIFAL", QStringLiteral("U")},
            {"SUJEITO_RETENCAO_IVA", codigoPaisEmpresa == 5860 ? QStringLiteral("1") : QStringLiteral("0")},
            {"SUJEITO_PRAZO_FIXO_VECTO", QStringLiteral("0")},
            {"PREVIDENCIA_SOBRE_RECEITA_BRU", QStringLiteral("0")},
            {"FORMA_LANCAMENTO", QStringLiteral("B")},
            {"LIMINAR_EXCLUIR_ICMS_BASE_PIS", QStringLiteral("0")},
            {"NATUREZA_ESTABELECIMENTO", 0}};
}

// Without PIX the key type is ignored and is to be unticked. With PIX, chaveSoComTipo makes the
// key wait for a type: an empty type gives chave false and "02" gives true, whereas with
// chaveSoComTipo false the key is usable even before a type is chosen.
ControlesPagamento RegraPagamento(bool pix, const QString& tipoChave, bool chaveSoComTipo)
{
    if (!pix)
        return {.banco = true, .tipoChave = false, .chave = false, .desmarcaTipoChave = true};
    if (tipoChave == u"05")
        return {.banco = true, .tipoChave = true, .chave = false};
    return {.banco = false, .tipoChave = true, .chave = !chaveSoComTipo || !tipoChave.isEmpty()};
}

// Stops at the first failure, so the order of the tests is the order in which the user is led
// through the fields.
std::optional<RecusaPagamento> VerificaPagamento(const DadosPagamento& d, bool textosFornecedor)
{
    const QString fim = textosFornecedor ? QStringLiteral("!!") : QStringLiteral("!");
    // Captures by reference and is used only within this call; the caller passes the noun with its
    // article, as in "a Conta".
    const auto falta = [&](const QString& oQue, const QString& final) {
        return QStringLiteral("Atenção! É obrigatório informar ") + oQue + QStringLiteral("! Por favor, verifique")
               + final;
    };
    // This branch returns in every case, so bank data takes precedence: with exigeBanco and pix
    // both true, the key is not examined at all.
    if (d.exigeBanco || d.tipoChave == u"05") {
        // The valor members are references into d, which outlives this local table, so no text is
        // copied.
        const struct {
            const QString& valor;
            const char* oQue;
            CampoPagamento campo;
            // The last row closes its message with a single "!" even when textosFornecedor asks
            // for "!!".
            bool ultimo;
        } bancarios[] = {{d.banco, "o Banco", CampoPagamento::Banco, false},
                         {d.agencia, "a Agência", CampoPagamento::Agencia, false},
                         {d.conta, "a Conta", CampoPagamento::Conta, false},
                         {d.digitoConta, "o Dígito da Conta", CampoPagamento::DigitoConta, true}};
        for (const auto& b : bancarios)
            if (b.valor.trimmed().isEmpty())
                return RecusaPagamento{falta(QString::fromUtf8(b.oQue), b.ultimo ? QStringLiteral("!") : fim), b.campo};
        return std::nullopt;
    }
    if (!d.pix)
        return std::nullopt;
    if (d.tipoChave.isEmpty())
        return RecusaPagamento{falta(QStringLiteral("o Tipo Chave Pix"), fim), CampoPagamento::TipoChave};
    if (d.chave.isEmpty())
        return RecusaPagamento{falta(QStringLiteral("a Chave Pix"), fim), CampoPagamento::Chave};
    // Surrounding spaces do not count towards the lengths below. An 11 or 14 character key passes
    // for "03" whatever its characters are, a "01" key passes from 14 up, and types without a test
    // here, such as "04", need only a key that is not empty.
    const QString chave = d.chave.trimmed();
    if (d.tipoChave == u"02" && !d.chave.contains(u'@'))
        return RecusaPagamento{QStringLiteral("Padrão tipo chave E-mail está incorreto! Por favor, verifique!"),
                               CampoPagamento::Chave};
    if (d.tipoChave == u"03" && chave.size() != 11 && chave.size() != 14)
        return RecusaPagamento{QStringLiteral("Padrão tipo chave CPF/CNPJ está incorreto! Por favor, verifique!"),
                               CampoPagamento::Chave};
    if (d.tipoChave == u"01" && chave.size() < 14)
        return RecusaPagamento{QStringLiteral("Padrão tipo chave Telefone está incorreto! Por favor, verifique!"),
                               CampoPagamento::Chave};
    return std::nullopt;
}

// Repeats two of VerificaPagamento's tests with the same texts, so a change to one belongs in the
// other. Telephone length is left to the save: a "01" key of 9 characters passes here and is
// refused there.
std::optional<QString> RecusaChavePixNaSaida(const QString& tipoChave, const QString& chave)
{
    const QString limpa = chave.trimmed();
    if (limpa.isEmpty())
        return std::nullopt;
    if (tipoChave == u"02" && !limpa.contains(u'@'))
        return QStringLiteral("Padrão tipo chave E-mail está incorreto! Por favor, verifique!");
    if (tipoChave == u"03" && limpa.size() != 11 && limpa.size() != 14)
        return QStringLiteral("Padrão tipo chave CPF/CNPJ está incorreto! Por favor, verifique!");
    return std::nullopt;
}

const std::vector<FormaRecepcao>& FormasRecepcao()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<FormaRecepcao> formas = {
        {"", "Sem Regra Definida"},
        {"0", "Recepcionar pela Etiqueta do Fornecedor usando dados do arquivo"},
        {"1", "Recepcionar pela Etiqueta do Fornecedor usando dados do codbar"},
        {"2", "Recepcionar com Etiqueta Própria e completar dados"},
        {"3", "Recepcionar com Etiqueta Própria manualmente"},
        {"4", "Gerar Etiquetas Automaticamente usando dados do arquivo"}};
    return formas;
}

// An empty code matches the first entry and gives "Sem Regra Definida"; a code outside the list
// gives an empty text.
QString DescricaoFormaRecepcao(const QString& codigo)
{
    for (const FormaRecepcao& f : FormasRecepcao())
        if (codigo == QLatin1String(f.codigo))
            return QString::fromUtf8(f.descricao);
    return {};
}

// The model a mode keeps is the one it works with: "0" keeps the file model, "1" and "4" the label
// model, and any other code, the empty one included, clears both.
ModelosRecepcao ModelosAposForma(const QString& codigo)
{
    if (codigo == u"0")
        return {.limpaArquivo = false, .limpaEtiqueta = true};
    if (codigo == u"1")
        return {.limpaArquivo = true, .limpaEtiqueta = false};
    if (codigo == u"4")
        return {.limpaArquivo = true, .limpaEtiqueta = false};
    return {.limpaArquivo = true, .limpaEtiqueta = true};
}

// Only modes "0" and "1" demand a model, each the one ModelosAposForma leaves in place for it;
// every other mode passes with neither.
std::optional<RecusaRecepcao> VerificaRecepcao(const QString& forma, bool temModeloArquivo, bool temModeloEtiqueta)
{
    if (forma == u"0" && !temModeloArquivo)
        return RecusaRecepcao{
            QStringLiteral("Campo Modelo Arquivo é obrigatório preenchimento!\r\nFoi selecionada a Forma "
                           "Recepção Produtos/Materiais \"Recepcionar pela Etiqueta do Fornecedor usando "
                           "dados do arquivo\"!"),
            CampoRecepcao::ModeloArquivo};
    if (forma == u"1" && !temModeloEtiqueta)
        return RecusaRecepcao{
            QStringLiteral("Campo Modelo Etiqueta obrigatório preenchimento!\r\nFoi selecionada a Forma "
                           "Recepção Produtos/Materiais \"Recepcionar pela Etiqueta do Fornecedor usando "
                           "dados do codbar\"!"),
            CampoRecepcao::ModeloEtiqueta};
    return std::nullopt;
}

// Applies to supplier type "P" only, and a text of spaces counts as empty. A filled SIF with a
// blank agency is refused; a blank SIF passes whatever the agency.
std::optional<RecusaRecepcao> VerificaOrgaoSanitario(const QString& tipoFornecedor, const QString& sif,
                                                     const QString& orgao)
{
    if (tipoFornecedor == u"P" && !sif.trimmed().isEmpty() && orgao.trimmed().isEmpty())
        return RecusaRecepcao{QStringLiteral("Atenção! Órgão Sanitário deve ser informado! Por favor, verifique!!"),
                              CampoRecepcao::OrgaoSanitario};
    return std::nullopt;
}

// Covers the opposite case to VerificaOrgaoSanitario, for any supplier type: the SIF must be blank
// here and filled there, so the two never apply to the same data.
bool LimpaOrgaoSanitario(const QString& sif, const QString& orgao)
{
    return sif.trimmed().isEmpty() && !orgao.trimmed().isEmpty();
}

// Anything other than "B", including the empty text of a supplier with no history, leads to a
// block, so the first row is a "B" and the types then alternate.
QString ProximoTipoBloqueio(const QString& ultimoTipo)
{
    return ultimoTipo == u"B" ? QStringLiteral("D") : QStringLiteral("B");
}

// Must test the same type as ProximoTipoBloqueio, or the button would announce the opposite of
// what it records. The ampersand stands before the letter b in both captions, so the shortcut key
// does not change.
QString LegendaBloqueio(const QString& ultimoTipo)
{
    return ultimoTipo == u"B" ? QStringLiteral("Des&bloquear Compra") : QStringLiteral("&Bloquear Compra");
}

}  // namespace zelva
