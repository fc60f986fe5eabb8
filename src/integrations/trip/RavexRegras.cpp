#include "integrations/trip/RavexRegras.h"

#include <algorithm>

#include <QJsonArray>
#include <QJsonDocument>

#include "integrations/trip/RestRegras.h"
#include "integrations/trip/TrafegusRegras.h"

namespace zelva::integracao {

RespostaRavex ClassificaRespostaRavex(int status, const QString& texto)
{
    const QByteArray bruto = texto.toUtf8();
    QJsonParseError erro{};
    const QJsonDocument documento = QJsonDocument::fromJson(bruto, &erro);
    if (erro.error == QJsonParseError::NoError && !documento.isObject())
        return RespostaRavex::Erro;
    if (erro.error != QJsonParseError::NoError) {
        // A lone value ("true", 12, "texto") is JSON too, just no object.
        const QJsonDocument solto = QJsonDocument::fromJson("[" + bruto + "]", &erro);
        return erro.error == QJsonParseError::NoError && solto.array().size() == 1 ? RespostaRavex::Erro
                                                                                   : RespostaRavex::Outra;
    }
    return status == 200 && getCamposJsonString(texto, QStringLiteral("success")) == QLatin1String("true")
               ? RespostaRavex::Sucesso
               : RespostaRavex::Outra;
}

QString TextoRegional(const Decimal& numero)
{
    QString texto = numero.normalized().toString();
    texto.replace(QLatin1Char('.'), QLatin1Char(','));
    return texto;
}

QString DataUtcIso8601(const QDateTime& momento)
{
    return momento.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + QLatin1Char('Z');
}

QString CorpoConfirmacaoCarregamento(const std::vector<PontoRota>& pontos)
{
    std::vector<std::pair<QString, std::vector<QString>>> rotas;
    for (const PontoRota& p : pontos) {
        auto rota = std::find_if(rotas.begin(), rotas.end(), [&p](const auto& r) { return r.first == p.rota; });
        if (rota == rotas.end())
            rota = rotas.insert(rotas.end(), {p.rota, {}});
        rota->second.push_back(p.ponto);
    }
    EscritorJson json;
    json.abreLista(QString());
    for (const auto& [rota, pois] : rotas) {
        json.abreObjeto();
        json.valor(QStringLiteral("idRoute"), rota);
        json.abreLista(QStringLiteral("pois"));
        for (const QString& poi : pois)
            json.valor(QString(), poi);
        json.fechaLista();
        json.fechaObjeto();
    }
    json.fechaLista();
    return json.texto();
}

QString PlacaSemSeparadores(const QString& placa)
{
    QString texto = placa;
    texto.remove(QLatin1Char('-'));
    texto.remove(QLatin1Char(' '));
    return texto;
}

std::optional<Decimal> QuilometrosDeMetros(const QString& metros)
{
    const std::optional<Decimal> lido = Decimal::parse(metros.trimmed());
    if (!lido || lido->scale() + 3 > Decimal::kMaxScale)
        return std::nullopt;
    return Decimal::fromUnits(lido->units(), lido->scale() + 3);
}

}  // namespace zelva::integracao
