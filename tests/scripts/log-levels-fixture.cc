// What scripts/check-log-levels.py must find, and what it must let pass: each line marked "expect: problem" is a
// problem logged without a level, and no other line is. The code is read, never built.

void Volley::updateBalls() {
    std::erase_if(balls_, [](const BallPtr& ball) {
        const bool stuck = !landed && ball->getBody()->position() == ball->position();
        if (stuck) {
            core::log("Fix unmovable object"); // expect: problem
        }
        return landed || stuck;
    });
}

void MobilePurchases::enqueue(PurchaseRecord record) {
    if (!record.isBought()) {
        core::log("purchase not bought yet"); // expect: problem
        return;
    }
    queue_.push_back(std::move(record));
}

Value ClientData::request(Transaction& action) {
    Value saved = action.arguments().postArgs;
    if (saved.isObject() && saved.has(DataName::PAID_ORDERS)) {
        core::log("flash may not write the notes of paid orders"); // expect: problem
        saved.erase(DataName::PAID_ORDERS);
    }
    return action.commit();
}

void reportsOfEveryWording(const Value& answer, bool ready) {
    if (answer["lid"].isNone())
        core::log("level missing from the answer"); // expect: problem
    else if (!ready)
        log(fmt::format("the board is stuck at {}", answer["tm"].toInt())); // expect: problem
    else
        core::log("could not tell the level"); // expect: problem
    try {
        open(answer);
    } catch (const FormatError& error) {
        core::log("unable to open the answer"); // expect: problem
    }
    if (ready) {
        for (const auto& [key, member] : answer) {
            show(member);
        }
    } else {
        core::log(R"(refused: "{)" + answer.toText()); // expect: problem
    }
    request().then([](const Value& answer) { core::log("answered"); },
                   [](const Value& reason) { core::log("the server took nothing: " + reason.toText()); }); // expect: problem
    core::log(error); // expect: problem
    core::log("a read failed"); // expect: problem
}

void reportsOfEveryPlace(Kind kind, bool ready, int tries) {
    switch (kind) {
    case Kind::Level: show(); break;
    default: core::log("kind " + toString(kind)); // expect: problem
    }
    switch (kind) {
    case Kind::Boss: {
        core::log("a boss of no area"); // expect: problem
        break;
    }
    }
    ready && (core::log("the level is ready twice"), true); // expect: problem
    const int shown = ready ? count() : (core::log("no count to show"), 0); // expect: problem
    while (tries-- > 0) {
        core::log("once more"); // expect: problem
    }
    const auto onTimeout = [] { core::log("the server did not answer"); }; // expect: problem
}

void Loader::onLoadFailed(const Value& answer) {
    core::log(answer.toText()); // expect: problem
}

void whatIsNoProblem(const Value& answer, bool verbose) {
    core::log("onGameStart");
    core::log(fmt::format("loaded {} levels; {} in \"if (x) {{\"", answer.size(), "else"));
    /* if (broken) { */ core::log("sent");
    for (const auto& [key, member] : answer) {
        core::log("member " + key);
    }
    runtime().runWhenActive([] { core::log("OnLOCNotification"); });
    request().then([](const Value&) { core::log("answered"); });
    if (verbose) {
        core::log("the whole answer: " + answer.toText()); // plain: a switch that asks for more lines
    }
    if (!verbose) {
        // plain: the quiet runs say only this
        core::log("quiet");
    }
    core::logW("refused");
    std::log(2.0);
    logger.log("if");
    log(core::LogLevel::Error, answer.toText());
    const int count = answer.size() && verbose ? 2 : 1;
    core::log(fmt::format("{} lines", count));
}

Main::Main() : crashListener_([](const std::string&) { sendLog(); }) {
    for (const Hook& entry : HOOKS) {
        core::log(entry.name);
    }
}
