#include "xlsx_readback.h"

#include "common/cp1252.h"

#include <QByteArray>
#include <QXmlStreamReader>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <set>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace volpe {

namespace {

constexpr std::string_view kRelazioni = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

using Posizione = std::pair<int, int>; // row, column (1-based)

// A value as the file holds it: none, a number, or a text in UTF-8.
using Atteso = std::variant<std::monostate, double, std::string>;

std::string u8(QStringView s) {
    const QByteArray b = s.toUtf8();
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

std::string attributo(const QXmlStreamReader& r, const char* nome) {
    return u8(r.attributes().value(QLatin1String(nome)));
}

std::optional<long long> intero(std::string_view s) {
    long long v = 0;
    const auto [fine, errore] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (errore != std::errc() || fine != s.data() + s.size())
        return std::nullopt;
    return v;
}

// A number as the file writes it; a decimal comma (which the library may write under a locale that uses one)
// reads as a point.
std::optional<double> numero(std::string s) {
    std::replace(s.begin(), s.end(), ',', '.');
    double v = 0;
    const auto [fine, errore] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || errore != std::errc() || fine != s.data() + s.size())
        return std::nullopt;
    return v;
}

// The two numbers as the file can hold them: equal to 15 significant digits.
bool stesso_numero(double a, double b) {
    return a == b || std::fabs(a - b) <= 1e-14 * std::max(std::fabs(a), std::fabs(b));
}

std::string riferimento(Posizione p) {
    return lettera_colonna(p.second) + std::to_string(p.first);
}

// The text of the model as the writer puts it into the file: UTF-8, the control characters other than tab
// and line feed as "_xHHHH_".
std::string testo_scritto(const std::string& testo) {
    std::string out;
    for (char ch : cp1252_to_utf8(testo)) {
        const auto u = static_cast<unsigned char>(ch);
        if (u < 0x20 && u != '\t' && u != '\n') {
            char b[8];
            std::snprintf(b, sizeof b, "_x%04X_", u);
            out += b;
        } else {
            out += ch;
        }
    }
    return out;
}

// The element that states how many children it holds, and how many it states; none for another.
std::optional<long long> figli_dichiarati(const QXmlStreamReader& r) {
    const QXmlStreamAttributes a = r.attributes();
    QLatin1String nome("count");
    if (r.name() == QLatin1String("sst"))
        nome = QLatin1String("uniqueCount");
    else if (r.qualifiedName() == QLatin1String("vt:vector"))
        nome = QLatin1String("size");
    if (!a.hasAttribute(nome))
        return std::nullopt;
    const auto n = intero(u8(a.value(nome)));
    return n ? n : std::optional<long long>(-1);
}

// What one part's elements and texts are handed to as the part is read. This one takes nothing; the readers
// below take what the comparison needs, and each keeps the first difference it finds.
class LettoreParte {
public:
    virtual ~LettoreParte() = default;
    // An element opens (the reader stands on its start).
    virtual void apre(const QXmlStreamReader&) {}
    // A piece of text.
    virtual void testo(QStringView) {}
    // An element closes (the reader stands on its end).
    virtual void chiude(const QXmlStreamReader&) {}
};

// What reading a part found in the part itself.
struct ParteLetta {
    bool intera = false;
    // The first element that states how many children it holds and holds another number.
    std::string conti;
};

// The XML part `testo` read once, every element and text handed to `lettore` in order.
ParteLetta leggi_parte(std::string_view testo, LettoreParte& lettore) {
    // For each open element: how many children it states (none when it states nothing) and holds so far.
    std::vector<std::pair<std::optional<long long>, long long>> aperti;
    ParteLetta letta;
    bool radice = false;
    QXmlStreamReader r(QByteArray::fromRawData(testo.data(), static_cast<qsizetype>(testo.size())));
    while (!r.atEnd()) {
        switch (r.readNext()) {
        case QXmlStreamReader::StartElement:
            radice = true;
            if (!aperti.empty())
                ++aperti.back().second;
            aperti.emplace_back(figli_dichiarati(r), 0);
            lettore.apre(r);
            break;
        case QXmlStreamReader::Characters:
            lettore.testo(r.text());
            break;
        case QXmlStreamReader::EndElement:
            if (aperti.empty())
                break;
            if (const auto [dichiarati, figli] = aperti.back();
                dichiarati && *dichiarati != figli && letta.conti.empty())
                letta.conti = "<" + u8(r.qualifiedName()) + "> states " + std::to_string(*dichiarati) +
                              " children and holds " + std::to_string(figli);
            aperti.pop_back();
            lettore.chiude(r);
            break;
        default:
            break;
        }
    }
    letta.intera = radice && !r.hasError();
    return letta;
}

// The relationships of the workbook: the target of each id.
class Relazioni : public LettoreParte {
public:
    std::map<std::string, std::string> bersagli;

    void apre(const QXmlStreamReader& r) override {
        if (r.name() == QLatin1String("Relationship"))
            bersagli[attributo(r, "Id")] = attributo(r, "Target");
    }
};

// The sheets the workbook names, in tab order: each one's name and the id of its relationship.
class FogliNominati : public LettoreParte {
public:
    struct Nominato {
        std::string nome;
        std::string id;
    };
    std::vector<Nominato> fogli;

    void apre(const QXmlStreamReader& r) override {
        if (r.name() == QLatin1String("sheet")) {
            const QString relazioni = QString::fromLatin1(kRelazioni.data(), kRelazioni.size());
            fogli.push_back({attributo(r, "name"), u8(r.attributes().value(relazioni, QLatin1String("id")))});
        }
    }
};

// The texts of the shared strings, all runs of each joined (the phonetic runs left out).
class StringheCondivise : public LettoreParte {
public:
    std::vector<std::string> stringhe;
    std::string errore;

    void apre(const QXmlStreamReader& r) override {
        if (in_testo_)
            errore = "shared strings not well-formed";
        else if (r.name() == QLatin1String("si"))
            stringhe.emplace_back();
        else if (r.name() == QLatin1String("rPh"))
            ++fonetica_;
        else if (r.name() == QLatin1String("t") && fonetica_ == 0 && !stringhe.empty())
            in_testo_ = true;
    }
    void testo(QStringView t) override {
        if (in_testo_)
            stringhe.back() += u8(t);
    }
    void chiude(const QXmlStreamReader& r) override {
        if (r.name() == QLatin1String("t"))
            in_testo_ = false;
        else if (r.name() == QLatin1String("rPh"))
            --fonetica_;
    }

private:
    int fonetica_ = 0;
    bool in_testo_ = false;
};

// What the writer puts into the sheet from `f`: the value of every cell, by position.
std::map<Posizione, Atteso> celle_attese(const Foglio& f) {
    std::map<Posizione, Atteso> attese;
    for (const Area& a : f.unioni())
        for (int r = a.riga1; r <= a.riga2; ++r)
            for (int c = a.colonna1; c <= a.colonna2; ++c)
                attese[{r, c}] = std::monostate{};
    for (const auto& [pos, cella] : f.celle()) {
        Atteso& v = attese[pos];
        if (const auto* d = std::get_if<double>(&cella.valore))
            v = *d;
        else if (const auto* s = std::get_if<std::string>(&cella.valore); s && !s->empty())
            v = testo_scritto(*s);
        else
            v = std::monostate{};
    }
    return attese;
}

std::string descrivi(const Atteso& v) {
    if (const auto* d = std::get_if<double>(&v)) {
        char b[32];
        std::snprintf(b, sizeof b, "%.15g", *d);
        return b;
    }
    if (const auto* s = std::get_if<std::string>(&v))
        return "\"" + *s + "\"";
    return "no value";
}

// A sheet part compared, as it is read, with the rows and cells the writer puts there from the model's sheet.
class ConfrontoFoglio : public LettoreParte {
public:
    ConfrontoFoglio(const Foglio& f, const std::vector<std::string>& stringhe)
        : foglio_(f), stringhe_(stringhe), attese_(celle_attese(f)), prossima_(attese_.begin()) {
        for (const auto& [pos, v] : attese_)
            righe_attese_.insert(pos.first);
        for (const auto& [r, h] : f.altezze())
            righe_attese_.insert(r);
    }

    void apre(const QXmlStreamReader& r) override {
        if (!differenza_.empty())
            return;
        if (cella_)
            apre_in_cella(r);
        else if (r.name() == QLatin1String("row"))
            apre_riga(r);
        else if (r.name() == QLatin1String("c"))
            apre_cella(r);
    }
    void testo(QStringView t) override {
        if (cella_ && cella_->in_valore)
            *cella_->valore += u8(t);
    }
    void chiude(const QXmlStreamReader& r) override {
        if (!cella_ || !differenza_.empty())
            return;
        if (cella_->in_valore)
            cella_->in_valore = false;
        else if (r.name() == QLatin1String("c"))
            chiude_cella();
    }

    // Empty when the part, read whole, held exactly the rows and cells the writer puts there.
    std::string differenza() const {
        if (!differenza_.empty())
            return differenza_;
        if (mancante_)
            return "cell " + riferimento(*mancante_) + " missing";
        if (prossima_ != attese_.end())
            return "cell " + riferimento(prossima_->first) + " missing";
        for (int attesa : righe_attese_)
            if (!righe_.contains(attesa))
                return "row " + std::to_string(attesa) + " missing";
        return {};
    }

private:
    // The cell being read: its reference, position and type, and its value (the text of its <v>).
    struct CellaLetta {
        std::string rif;
        std::map<Posizione, Atteso>::const_iterator atteso;
        std::string tipo;
        std::optional<std::string> valore;
        bool in_valore = false;
    };

    void apre_riga(const QXmlStreamReader& r) {
        const auto n = intero(attributo(r, "r"));
        if (!n || *n <= riga_) {
            differenza_ = "row " + attributo(r, "r") + " out of order after row " + std::to_string(riga_);
            return;
        }
        riga_ = static_cast<int>(*n);
        if (!righe_attese_.contains(riga_)) {
            differenza_ = "row " + std::to_string(riga_) + " not written by the program";
            return;
        }
        righe_.insert(riga_);
        if (const auto h = foglio_.altezza(riga_); h && r.attributes().hasAttribute(QLatin1String("ht"))) {
            const auto ht = numero(attributo(r, "ht"));
            if (!ht || !stesso_numero(*ht, *h))
                differenza_ = "row " + std::to_string(riga_) + " has the height " + attributo(r, "ht");
        }
    }

    void apre_cella(const QXmlStreamReader& r) {
        const std::string rif = attributo(r, "r");
        const auto pos = cella_di_riferimento(rif);
        if (!pos || pos->first != riga_ || *pos <= ultima_) {
            differenza_ = "cell \"" + rif + "\" out of place in row " + std::to_string(riga_);
            return;
        }
        ultima_ = *pos;
        // The cells come in order: those the writer puts before this one and not read are missing.
        for (; prossima_ != attese_.end() && prossima_->first < *pos; ++prossima_)
            if (!mancante_)
                mancante_ = prossima_->first;
        if (prossima_ == attese_.end() || prossima_->first != *pos) {
            differenza_ = "cell " + rif + " not written by the program";
            return;
        }
        cella_ = CellaLetta{rif, prossima_++, attributo(r, "t"), std::nullopt, false};
    }

    // Only a <v> with text in it belongs in a cell.
    void apre_in_cella(const QXmlStreamReader& r) {
        if (cella_->in_valore || r.name() != QLatin1String("v")) {
            differenza_ = "cell " + cella_->rif + " holds <" + u8(r.name()) + ">";
            return;
        }
        cella_->valore.emplace();
        cella_->in_valore = true;
    }

    void chiude_cella() {
        const CellaLetta c = std::move(*cella_);
        cella_.reset();
        const Atteso& atteso = c.atteso->second;
        Atteso letto;
        if (c.tipo == "s") {
            const auto i = c.valore ? intero(*c.valore) : std::nullopt;
            if (!i || *i < 0 || static_cast<std::size_t>(*i) >= stringhe_.size()) {
                differenza_ = "cell " + c.rif + " names no shared string";
                return;
            }
            letto = stringhe_[static_cast<std::size_t>(*i)];
        } else if (c.tipo.empty() || c.tipo == "n") {
            if (c.valore) {
                const auto d = numero(*c.valore);
                if (!d) {
                    differenza_ = "cell " + c.rif + " holds the number \"" + *c.valore + "\"";
                    return;
                }
                letto = *d;
            }
        } else {
            differenza_ = "cell " + c.rif + " of type " + c.tipo;
            return;
        }
        const bool uguale = letto.index() == atteso.index() &&
                            (!std::holds_alternative<double>(letto) ||
                             stesso_numero(std::get<double>(letto), std::get<double>(atteso))) &&
                            (!std::holds_alternative<std::string>(letto) || letto == atteso);
        if (!uguale)
            differenza_ = "cell " + c.rif + " holds " + descrivi(letto) + " for " + descrivi(atteso);
    }

    const Foglio& foglio_;
    const std::vector<std::string>& stringhe_;
    const std::map<Posizione, Atteso> attese_;
    // The next cell the writer puts after the last one read, and the first one it puts that was not read.
    std::map<Posizione, Atteso>::const_iterator prossima_;
    std::optional<Posizione> mancante_;
    std::set<int> righe_attese_;
    std::set<int> righe_;
    int riga_ = 0;
    Posizione ultima_{0, 0};
    std::optional<CellaLetta> cella_;
    std::string differenza_;
};

constexpr std::string_view kCartella = "xl/workbook.xml";
constexpr std::string_view kRelazioniCartella = "xl/_rels/workbook.xml.rels";
constexpr std::string_view kStringhe = "xl/sharedStrings.xml";

// The parts of the workbook file, each read once: the first part found not whole or stating a count it does
// not hold ends the reading, and its finding stays in `esito`.
class Parti {
public:
    explicit Parti(const std::map<std::string, std::string>& membri) : membri_(membri) {}

    bool contiene(std::string_view nome) const { return membri_.find(std::string(nome)) != membri_.end(); }

    // The part `nome` (which must be there) read into `lettore`; false when it is not whole or a count
    // differs.
    bool leggi(std::string_view nome, LettoreParte& lettore) {
        const auto parte = membri_.find(std::string(nome));
        letti_.insert(parte->first);
        const ParteLetta letta = leggi_parte(parte->second, lettore);
        if (!letta.intera)
            esito.non_intero = "member " + parte->first + ": XML not whole";
        else if (!letta.conti.empty())
            esito.differenza = parte->first + ": " + letta.conti;
        return esito.non_intero.empty() && esito.differenza.empty();
    }

    // Every XML part not read yet, read for itself alone, up to the first finding.
    void leggi_le_altre() {
        LettoreParte nessuno;
        for (const auto& [nome, testo] : membri_)
            if ((nome.ends_with(".xml") || nome.ends_with(".rels")) && !letti_.contains(nome) &&
                !leggi(nome, nessuno))
                return;
    }

    Rilettura esito;

private:
    const std::map<std::string, std::string>& membri_;
    std::set<std::string> letti_;
};

Rilettura differisce(std::string testo) {
    return {{}, std::move(testo)};
}

} // namespace

bool xml_intero(std::string_view testo) {
    LettoreParte nessuno;
    return leggi_parte(testo, nessuno).intera;
}

Rilettura rileggi_cartella(const CartellaLavoro& cartella, const std::map<std::string, std::string>& membri) {
    Parti parti(membri);
    if (!parti.contiene(kCartella) || !parti.contiene(kRelazioniCartella))
        return differisce("no workbook part or no relationships of it");
    Relazioni relazioni;
    FogliNominati nominati;
    if (!parti.leggi(kRelazioniCartella, relazioni) || !parti.leggi(kCartella, nominati))
        return parti.esito;

    // The sheets in tab order, each with the part that holds it.
    std::vector<std::string> parte_foglio;
    for (const FogliNominati::Nominato& f : nominati.fogli) {
        const auto b = relazioni.bersagli.find(f.id);
        if (b == relazioni.bersagli.end() || b->second.empty())
            return differisce("sheet " + f.nome + " has no part");
        parte_foglio.push_back(b->second.front() == '/' ? b->second.substr(1) : "xl/" + b->second);
    }
    if (nominati.fogli.size() != cartella.fogli.size())
        return differisce(std::to_string(nominati.fogli.size()) + " sheets for " +
                          std::to_string(cartella.fogli.size()));

    StringheCondivise stringhe;
    if (parti.contiene(kStringhe) && !parti.leggi(kStringhe, stringhe))
        return parti.esito;
    if (!stringhe.errore.empty())
        return differisce(stringhe.errore);

    for (std::size_t i = 0; i < nominati.fogli.size(); ++i) {
        const Foglio& f = cartella.fogli[i];
        const std::string& nome = nominati.fogli[i].nome;
        if (nome != cp1252_to_utf8(f.nome()))
            return differisce("sheet " + std::to_string(i + 1) + " named \"" + nome + "\"");
        if (!parti.contiene(parte_foglio[i]))
            return differisce("sheet " + nome + ": no part " + parte_foglio[i]);
        ConfrontoFoglio confronto(f, stringhe.stringhe);
        if (!parti.leggi(parte_foglio[i], confronto))
            return parti.esito;
        if (const std::string d = confronto.differenza(); !d.empty())
            return differisce(parte_foglio[i] + ": " + d);
    }
    parti.leggi_le_altre();
    return parti.esito;
}

} // namespace volpe
