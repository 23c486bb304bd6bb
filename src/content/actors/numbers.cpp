#include "content/actors/numbers.hpp"

#include <algorithm>
#include <array>
#include <span>

#include "engine/physics/collider.hpp"
#include "game/actors/floating_text.hpp"
#include "game/run/damage_type.hpp"

namespace content {
namespace {

using Kinds = StatisticIdentifierCollection;

/// Sizes by what a number means: the damage the hero takes, then critical hits, then plain blows, and last the
/// ticks, heals and sparks that come by the dozen. However strong a plain blow is, it stays below a critical one.
namespace Size {
constexpr float received = 1.25f;
constexpr float critical = 1.f;
constexpr float blow = 0.74f;
constexpr float tick = 0.58f;
}  // namespace Size

struct Lettering {
    Color rim = Color::Hex(0x0d0b1a);
    /// Who keeps the place where two numbers meet.
    float rank = 1.f;
    float size = Size::tick;
    /// A fraction of the size.
    float rimWidth = 0.11f;
};

/// Mid-tone faces are as light as the meadow, so their dark rim has to carry the shape.
constexpr float heavyRim = 0.2f;

/// The colour of a number names its kind of damage. The dark ones get a light rim, to be read on the meadow.
Lettering LetteringOf(const WorldText& number) {
    static const std::pair<const DamageType*, Lettering> letterings[] = {
        {&Kinds::Base, {.rank = 3.f, .size = Size::blow}}, {&Kinds::Blood, {Color::Hex(0xf2cddb)}},
        {&Kinds::Chaos, {Color::Hex(0xc9a8ff)}},           {&Kinds::Enemy, {Color::White(), 100.f, Size::received}},
        {&Kinds::Explosion, {.rimWidth = heavyRim}},       {&Kinds::Thorn, {.rimWidth = heavyRim}},
    };
    if (number.text.ends_with('!')) return {Color::Hex(0xffe9a8), 12.f, Size::critical};
    for (const auto& [kind, lettering] : letterings) {
        if (kind->color == number.color) return lettering;
    }
    return {};
}

/// Steps aside from the hero and from the numbers that are there already. Where there is no room, the lesser or
/// older one gives way. All numbers of a kind rise at one speed, so those that start apart stay apart.
class NumberLook : public Component {
public:
    /// The places to try, the best first, in the number's own widths and heights.
    NumberLook(std::span<const Vec2> placesToTry, float em, bool clearOfBosses)
        : places(placesToTry), usualEm(em), keepsClearOfBosses(clearOfBosses) {}

private:
    void CreateStep() override {
        text = Host().Require<WorldText>();
        number = Host().Require<FloatingNumber>();
        usualScale = number->textScale;
    }
    void EnableStep() override { shownAt.reset(); }
    void DisableStep() override { std::erase(shown, this); }

    void DrawStep() override {
        if (!shownAt) Appear();
        float& alpha = text->material.color.a;
        alpha = std::min(alpha, Clamp01(Freshness() * 5.f - 0.5f));
    }

    void Appear() {
        const Lettering lettering = LetteringOf(*text);
        // Halfway towards the usual size, or ticks are specks and critical hits hide the fight.
        text->size = lettering.size * usualEm / std::sqrt(usualScale * number->textScale);
        text->outlineColor = lettering.rim;
        text->outlineWidth = lettering.rimWidth;
        text->material.color.a = 1.f;
        rank = lettering.rank;
        shownAt = Time::Now();

        constexpr float swelling = 1.2f;
        const float em = text->size * Host().WorldScale().y * swelling;
        size = {text->font->Width(text->text, em) + 0.2f * em, 0.9f * em};
        TakePlace();
    }

    void TakePlace() {
        if (!hero) hero = FindWithTag("Player");
        const Rect heroBox = hero ? Rect::Around(hero->Position() + Vec2{0.f, 1.4f}, {1.6f, 2.8f}) : Rect{};
        const std::vector<Rect> giants = keepsClearOfBosses ? GiantsAt(Host().Position()) : std::vector<Rect>{};

        std::vector<Rect> boxes;
        for (const Vec2 place : places) boxes.push_back(Rect::Around(Host().Position() + place * size, size));
        for (const Rect& giant : giants) AddFlanks(giant, boxes);

        Rect best, leastHiding;
        float leastCovered = infinity, hiddenAtBest = infinity, leastHidden = infinity;
        for (const Rect& box : boxes) {
            float covered = heroBox.Overlaps(box) ? 0.9f * rank : 0.f;  // the hero is drawn on top
            for (const NumberLook* other : shown) {
                if (other->Box().Overlaps(box)) covered += other->rank * other->Freshness();
            }
            // A giant's outline is worth keeping clear, but never at the price of a number.
            const float hidden = covered;
            if (hidden < leastHidden) {
                leastHiding = box;
                leastHidden = hidden;
            }
            if (std::ranges::any_of(giants, [&box](const Rect& giant) { return giant.Overlaps(box); })) {
                covered += 0.5f * rank;
            }
            if (covered >= leastCovered) continue;
            best = box;
            leastCovered = covered;
            hiddenAtBest = hidden;
            if (covered == 0.f) break;
        }
        if (leastHidden > rank) return Hide();
        if (hiddenAtBest > rank) best = leastHiding;

        for (NumberLook* other : shown) {
            if (other->Box().Overlaps(best)) other->Hide();
        }
        std::erase_if(shown, [](const NumberLook* other) { return other->text->material.color.a == 0.f; });
        Host().Teleport(best.Center());
        shown.push_back(this);
    }

    /// The figures of bosses that the number was shown on, whose outline a pile of numbers would bury.
    static std::vector<Rect> GiantsAt(Vec2 point) {
        constexpr float giantRadius = 1.5f;
        std::vector<Rect> giants;
        for (const Object* enemy : FindAllWithTag("Enemy")) {
            const auto* body = enemy->Get<CircleCollider>();
            if (!body || body->Bounds().Size().x < 2.f * giantRadius) continue;
            const Rect bounds = body->Bounds();
            // Arms, hair and crown reach well beyond the body that can be hit.
            const Rect figure =
                Rect::Around(bounds.Center() + Vec2{0.f, 0.25f * bounds.Size().y}, bounds.Size() * Vec2{1.6f, 1.5f});
            if (figure.Contains(point)) giants.push_back(figure);
        }
        return giants;
    }

    /// Places beside a giant, row above row, on the nearer side first.
    void AddFlanks(const Rect& giant, std::vector<Rect>& boxes) const {
        const Vec2 here = Host().Position();
        const float left = giant.min.x - size.x * 0.5f, right = giant.max.x + size.x * 0.5f;
        const bool rightFirst = right - here.x < here.x - left;
        for (int row = 0; row < 3; ++row) {
            const float y = here.y + static_cast<float>(row) * size.y * 1.1f;
            for (const float x : rightFirst ? std::array{right, left} : std::array{left, right}) {
                boxes.push_back(Rect::Around({x, y}, size));
            }
        }
    }

    void Hide() { text->material.color.a = 0.f; }
    Rect Box() const { return Rect::Around(Host().Position(), size); }
    /// From 1 down to 0 over its life.
    float Freshness() const { return Clamp01(1.f - (Time::Now() - *shownAt) / number->destroyTime); }

    static inline std::vector<NumberLook*> shown;
    static inline Ref<Object> hero;

    std::span<const Vec2> places;
    /// In world units, at the scale that the template has.
    float usualEm;
    bool keepsClearOfBosses;
    float usualScale = 1.f;
    Ref<FloatingNumber> number;
    Ref<WorldText> text;
    std::optional<float> shownAt;
    Vec2 size;
    float rank = 1.f;
};

/// An XP number belongs to the level ring, and goes out with it when a pause or a menu hides the HUD.
class StaysWithTheRing : public Component {
    void EnableStep() override { ring = FindObject("LevelDisplay"); }
    void DrawStep() override {
        if (!ring || !ring->IsActive()) Host().Require<WorldText>().material.color.a = 0.f;
    }

    Ref<Object> ring;
};

}  // namespace

void BuildDamageNumber(Object& number) {
    static constexpr Vec2 around[] = {{},           {0.f, 1.1f},   {1.1f, 0.3f}, {-1.1f, 0.3f},
                                      {0.8f, 1.4f}, {-0.8f, 1.4f}, {0.f, 2.2f}};
    number.Add<WorldText>().sorting = {SortingLayer::Effects, 10};  // never over a shot or a warning
    auto& floating = number.Add<FloatingText>();
    floating.destroyTime = 0.85f;
    floating.floatSpeed = 1.4f;
    floating.offset = {0.f, 2.4f};
    floating.randomizeIntensity = {0.7f, 0.3f};
    number.Add<NumberLook>(around, 0.8f, true);
}

// The level ring sits in the top left corner, so its numbers queue up below it and rise towards it.
void BuildXpNumber(Object& number) {
    static constexpr Vec2 below[] = {{}, {0.f, -1.2f}, {0.f, -2.4f}};
    number.Add<WorldText>();
    auto& floating = number.Add<FloatingXpText>();
    floating.destroyTime = 0.9f;
    floating.floatSpeed = 1.f;
    floating.offset = {0.f, -3.2f};
    floating.randomizeIntensity = {};
    number.Add<NumberLook>(below, 0.8f, false);
    number.Add<StaysWithTheRing>();
}

}  // namespace content
