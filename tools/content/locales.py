"""Merges the features' texts, locales/*.json, into the game's built-in locale and the server's."""

import json
import re

from product import ContentError

SOURCE = re.compile(r"locales/[^/]+\.json")
LATIN_FONT = "ComicNeue-Bold"
# A language's name is the one that the system gives it. What the player reads is the text "key.language_<id>".
DOCUMENTS = {
    "Config/Localization/locale.json": [
        {"id": "en", "name": "English", "font": LATIN_FONT},
        {"id": "es", "name": "Spanish", "font": LATIN_FONT},
        {"id": "ru", "name": "Russian", "font": LATIN_FONT},
        {"id": "jp", "name": "Japanese", "font": "MTLmr3m"},
    ],
    "server/locales/locale.json": [
        {"id": "de", "name": "German", "font": LATIN_FONT},
    ],
}
LANGUAGE_IDS = [language["id"] for languages in DOCUMENTS.values() for language in languages]
PLACEHOLDER = re.compile(r"\{\d+")


def merge(sources):
    """Maps each locale document's path to its bytes."""
    texts = {}
    for name, data in sorted(sources.items()):
        for key, translations in _parse(name, data).items():
            _check(name, key, translations)
            texts[key] = translations
    return {path: _document(languages, texts) for path, languages in DOCUMENTS.items()}


def _parse(name, data):
    try:
        return json.loads(data)
    except ValueError as error:
        raise ContentError(f"{name}: {error}") from error


def _check(name, key, translations):
    if missing := [language for language in LANGUAGE_IDS if not translations.get(language)]:
        raise ContentError(f"{name}: {key} lacks {', '.join(missing)}")
    for language, text in translations.items():
        if language not in LANGUAGE_IDS:
            raise ContentError(f"{name}: {key} has the unknown language {language}")
        if set(PLACEHOLDER.findall(text)) != set(PLACEHOLDER.findall(translations["en"])):
            raise ContentError(f"{name}: {key} has other placeholders in {language} than in en")


def _document(languages, texts):
    filled = [language | {"list": [word for key, text in texts.items() for word in (key, text[language["id"]])]}
              for language in languages]
    return json.dumps({"languages": filled}, ensure_ascii=False).encode()
