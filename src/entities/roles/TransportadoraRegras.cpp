/*
 * Holds a carrier's form rules and translates between its record and the freight-card service. On
 * the way out, the record becomes a list of field and value pairs, with dates, phones and numbers
 * reshaped as text; on the way back, the reply's pairs are read by position into a message, a
 * situation and a resolve flag. The reply readers check the number of pairs before relying on
 * positions. No state is kept between calls.
 */
#include "entities/roles/TransportadoraRegras.h"

namespace zelva::transportadora {

using namespace cartaofrete;

namespace {

// A zero date stands for no date and becomes empty text, not the calendar's base day.
QString data(TDateTime valor) { return valor == 0 ? QString() : DateToStr(valor); }

QString soDigitos(const QString& texto)
{
    QString saida;
    for (const QChar c : texto)
        if (c.isDigit())
            saida += c;
    return saida;
}

// A position past the end gives empty text instead of reading outside the vector.
QString valorDoPar(const TReturnPamCard& resposta, std::size_t i)
{
    return i < resposta.retorno.size() ? resposta.retorno[i].valor : QString();
}

}  // namespace

QString MascaraPlaca(int codigoPais)
{
    return codigoPais == 55 ? QStringLiteral("LLL 0A00") : QStringLiteral("LLL 000");
}

// An absent value and a stored 0 both count as not given.
bool Informado(const std::optional<double>& valor) { return valor && *valor != 0; }

bool TipoTransportadorTravado(const QString& tipoEmitente) { return tipoEmitente.trimmed() == u"2"; }

// The two shares need not add up to 100: 60 and 30 pass, 60 and 40 pass, 60 and 41 do not.
bool RateioAceito(double percentual1, double percentual2) { return percentual1 + percentual2 <= 100; }

// Only the refusals fill aceita, itemNoLugar and mensagem; every other outcome leaves them at
// their defaults. An entity type other than "J" or "F" is not restricted.
DecisaoSubcontratacao DecideSubcontratacao(bool subcontratado, bool validaCadastro, const QString& tipoEntidade,
                                           int item, const QString& tipoGuardado)
{
    if (!subcontratado || !validaCadastro)
        return {};
    if (tipoEntidade == u"J") {
        if (item == 1)
            return {.contaPadrao = QStringLiteral("CF")};
        // A company has a single permitted item, so the selection goes back to 1.
        return {.aceita = false,
                .itemNoLugar = 1,
                .mensagem = QStringLiteral("Para Transportadora do tipo Juridica só é permitido selecionar o Tipo "
                                           "Subcontratação - Carta Frete.")};
    }
    if (tipoEntidade == u"F") {
        // Item 0 is permitted but, unlike item 2, proposes no standard account.
        if (item == 0)
            return {};
        if (item == 2)
            return {.contaPadrao = QStringLiteral("CI")};
        // The selection returns to what the record holds: item 2 when "CI" is stored, otherwise
        // item 0.
        return {.aceita = false,
                .itemNoLugar = tipoGuardado == u"CI" ? 2 : 0,
                .mensagem = QStringLiteral("Para Transportadora do tipo Fisica só é permitido selecionar os Tipos "
                                           "Subcontratação - Conta Corrente e CIOT Manual.")};
    }
    return {};
}

// Takes the two characters after the first, so "(11) 3456-7890" gives "011".
QString DddFone(const QString& fone) { return fone.isEmpty() ? QString() : u'0' + fone.mid(1, 2); }

QString NumeroFone(const QString& fone)
{
    // The number starts after the closing parenthesis; without one, the first four characters are
    // taken as the area code and its separator. "(11) 3456-7890" and "011 3456-7890" both give
    // "34567890". Longer results are cut to 13 digits.
    const qsizetype fecha = fone.indexOf(u')');
    return soDigitos(fecha >= 0 ? fone.mid(fecha + 1) : fone.mid(4)).left(13);
}

// Punctuated and plain forms of one CNPJ give the same key.
QString ChaveCnpj(const QString& cnpj) { return soDigitos(cnpj); }

ARFields ParesInclusaoCartao(const QString& cnpjEmpresa, const DadosInclusaoCartao& d)
{
    const bool pessoaFisica = d.tipoEntidade == u"F";
    // Without a mobile number, both the code and the number come from the fixed phone, so the two
    // parts never mix phones.
    const bool temCelular = !d.celular.isEmpty();
    // Pads to nine digits, "1234567" becoming "001234567", while an empty value stays empty
    // instead of turning into nine zeros.
    const QString rntrc = d.rntrc.isEmpty() ? QString() : d.rntrc.rightJustified(9, u'0');
    // For a company the holder's name is portadorNome, since nome is then the company's and is
    // added further down. The address number goes out as digits only, so its full text is repeated
    // in the complement. The residence date keeps ten-character dates from the fourth character
    // on: 05/03/2010 gives 03/2010, and no date gives empty text.
    ARFields pares = {
        {fContratanteDocNum, cnpjEmpresa},
        {fCartaoNum, QString(d.numeroCartao).remove(u' ')},
        {fCartaoPortadorDocTipo, QStringLiteral("2")},
        {fCartaoPortadorDocNum, d.cpf},
        {fCartaoPortadorRg, d.rg},
        {fCartaoPortadorUfrg, d.ufEmissaoRg},
        {fCartaoPortadorRgEmissorId, QStringLiteral("1")},
        {fCartaoPortadorRgEmissaoData, data(d.dataEmissaoRg)},
        {fCartaoPortadorRntrc, rntrc},
        {fCartaoPortadorNome, pessoaFisica ? d.nome : d.portadorNome},
        {fCartaoPortadorDataNasc, data(d.dataNascimento)},
        {fCartaoPortadorNacionalidadeId, QStringLiteral("1")},
        {fCartaoPortadorSexo, d.sexo},
        {fCartaoPortadorEndLogradouro, d.endereco},
        {fCartaoPortadorEndNum, soDigitos(d.numero)},
        {fCartaoPortadorEndCocomplemento, d.complemento + QStringLiteral(", número ") + d.numero},
        {fCartaoPortadorEndBairro, d.bairro},
        {fCartaoPortadorEndCidade, d.cidade},
        {fCartaoPortadorEndUf, d.uf},
        {fCartaoPortadorEndPais, d.pais},
        {fCartaoPortadorEndCep, QString(d.cep).remove(u'-')},
        {fCartaoPortadorEndPropTipoId, d.tipoPropriedade},
        {fCartaoPortadorEndResideDesde, data(d.resideDesde).mid(3, 7)},
        {fCartaoPortadorTelFoneDdd, DddFone(d.fone)},
        {fCartaoPortadorTelFoneNum, NumeroFone(d.fone)},
        {fCartaoPortadorCelOperadoraId, d.operadoraCelular},
        {fCartaoPortadorCelDdd, temCelular ? DddFone(d.celular) : DddFone(d.fone)},
        {fCartaoPortadorCelNumero, temCelular ? NumeroFone(d.celular) : NumeroFone(d.fone)},
    };
    // The company fields are sent only when the carrier is not a natural person; the holder's
    // fields above go out in both cases.
    if (!pessoaFisica) {
        pares.push_back({fCartaoEmpresaNome, d.nome});
        pares.push_back({fCartaoEmpresaCnpj, d.cpfCnpj});
        pares.push_back({fCartaoEmpresaRntrc, rntrc});
    }
    return pares;
}

LeituraResposta LeConsultaCartao(const TReturnPamCard& resposta)
{
    // The situation is read from position 6, so at least seven pairs are needed. A shorter reply
    // sets resolve to 1 even when its result code is 0, and its whole text goes into the message.
    if (resposta.retorno.size() < 7)
        return {.completa = false,
                .mensagem = QStringLiteral("Resposta incompleta do serviço de cartão frete:") + resposta.toString(),
                .situacao = QStringLiteral("Resposta incompleta"),
                .resolve = 1};
    return {.completa = true,
            .mensagem = valorDoPar(resposta, 1),
            .situacao = valorDoPar(resposta, 6),
            .resolve = resposta.codigoResultado != 0 ? 1 : 0};
}

// Unlike the query, only the message at position 1 comes from the pairs, so two are enough; the
// situation is worded here from the result code.
LeituraResposta LeInclusaoCartao(const TReturnPamCard& resposta)
{
    const bool ok = resposta.codigoResultado == 0;
    if (resposta.retorno.size() < 2)
        return {.completa = false,
                .mensagem = QStringLiteral("Resposta incompleta do serviço de cartão frete:") + resposta.toString(),
                .situacao = QStringLiteral("Erro de Inclusão"),
                .resolve = 1};
    return {.completa = true,
            .mensagem = valorDoPar(resposta, 1),
            .situacao = ok ? QStringLiteral("Inclusão OK") : QStringLiteral("Erro de Inclusão"),
            .resolve = ok ? 0 : 1};
}

}  // namespace zelva::transportadora
