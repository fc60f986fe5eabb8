#pragma once

#include <optional>

#include <QByteArray>
#include <QDate>
#include <QString>

namespace zelva {

// The experience contract of an admission: a first period that counts the
// admission day, and an extension right after it; both together never pass
// 90 days.
struct ContratoExperiencia {
    QDate inicio;
    QDate final;
    int diasPrimeiroPeriodo = 0;
    int diasProrrogacao = 0;
    // Null when there is no extension.
    QDate inicioProrrogacao;
    QDate finalProrrogacao;
};

inline constexpr int kDiasExperiencia = 90;

// The whole computation from the admission date: the first period, and the
// extension typed (or, when none was, what is left of the 90 days).
[[nodiscard]] ContratoExperiencia CalculaContratoExperiencia(QDate admissao, int diasPrimeiroPeriodo,
                                                             std::optional<int> diasProrrogacao);
// The extension alone, after its days were typed: cut to what the first
// period leaves of the 90 days; none (0 days, no dates) when nothing is left.
void CalculaProrrogacaoExperiencia(ContratoExperiencia& contrato);

// What the bytes of a picture are, read from their first bytes, whatever
// the file was called.
enum class FormatoImagem { Bitmap, Jpeg, Desconhecido };
[[nodiscard]] FormatoImagem FormatoPeloConteudo(const QByteArray& bytes);

// The photo's file name is kept beside it in a column of 30 characters.
inline constexpr int kTamanhoNomeFoto = 30;
[[nodiscard]] bool NomeFotoCabe(const QString& nomeSemPasta);

// A file's size as its list shows it: in KB below 1 MB, else in MB, two
// decimals ("12,50 KB", "1,00 MB").
[[nodiscard]] QString TamanhoArquivo(qint64 bytes);

// A name written into the temporary folder: the last part of the stored
// name, without separators or a leading dot, never empty.
[[nodiscard]] QString NomeArquivoSeguro(const QString& nomeGuardado);

// The relationship "Filho(a)" ('1') alone keeps the school-attendance and
// vaccination dates.
[[nodiscard]] bool DatasDeFilho(const QString& grauParentesco);

}  // namespace zelva
